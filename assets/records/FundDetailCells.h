#pragma once

#include "platform/TableViewCell.h"

class Button;
class QLabel;

// The summary row of the compact trade detail: direction, amount, fund and time.
class FundDetailTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDetailTableViewCell(QWidget *parent = nullptr);
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel;
    QLabel *m_amountLabel;
    QLabel *m_timeLabel;
    QLabel *m_statusLabel;
};

// Three progress steps side by side: an icon each (normal grey, selected red tick), the lines between them, and
// each step's tip and time below.
class FundDetailTimeCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDetailTimeCell(QWidget *parent = nullptr);
    QLabel *StepOneTipLabel() const { return m_tips[0]; }
    QLabel *StepTwoTipLabel() const { return m_tips[1]; }
    QLabel *StepThreeTipLabel() const { return m_tips[2]; }
    QLabel *StepOneTimeLabel() const { return m_times[0]; }
    QLabel *StepTwoTimeLabel() const { return m_times[1]; }
    QLabel *StepThreeTimeLabel() const { return m_times[2]; }
    Button *StepOneIcon() const { return m_icons[0]; }
    Button *StepTowIcon() const { return m_icons[1]; }
    Button *StepThreeIcon() const { return m_icons[2]; }
    QWidget *LineOne() const { return m_lines[0]; }
    QWidget *LineTwo() const { return m_lines[1]; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_tips[3];
    QLabel *m_times[3];
    Button *m_icons[3];
    QWidget *m_lines[2];
};
