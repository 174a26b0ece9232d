#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A title and its value, the value's number in red.
class PayMentTableCell : public TableViewCell {
    Q_OBJECT
public:
    explicit PayMentTableCell(QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    void setWidthConstraint(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel;
    QLabel *m_valueLabel;
    int m_widthConstraint = 100;
};

// The pay source of the confirm screen, with the card's limit under it.
class PaymentBankCellTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit PaymentBankCellTableViewCell(QWidget *parent = nullptr);
    QLabel *bankInfoLabel() const { return m_bankInfoLabel; }
    QLabel *tipInfoLabel() const { return m_tipInfoLabel; }
    void setTopConstraint(int top);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_bankInfoLabel;
    QLabel *m_tipInfoLabel;
    int m_topConstraint = 3;
};

// One short warning line.
class PayMentTipCell : public TableViewCell {
    Q_OBJECT
public:
    explicit PayMentTipCell(QWidget *parent = nullptr);
    QLabel *tipLabel() const { return m_tipLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_tipLabel;
};
