#pragma once

#include "core/widgets/BaseCell.h"
#include "platform/TableViewCell.h"

class BlackLabel;
class Button;
class QLabel;
class QLineEdit;

// The balance that can be paid out, and the frozen part.
class WithDrawTableViewCell0_0 : public BaseCell {
    Q_OBJECT
public:
    explicit WithDrawTableViewCell0_0(QWidget *parent = nullptr);
    QLabel *amountLabel() const { return m_amountLabel; }
    BlackLabel *balanceLabel() const { return m_balanceLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_amountLabel;
    BlackLabel *m_balanceLabel;
};

// The card the money goes to.
class WithDrawTableViewCell1_0 : public TableViewCell {
    Q_OBJECT
public:
    explicit WithDrawTableViewCell1_0(QWidget *parent = nullptr);
    BlackLabel *leftTitleLB() const { return m_leftTitleLB; }
    BlackLabel *rightTitleLB() const { return m_rightTitleLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_leftTitleLB;
    BlackLabel *m_rightTitleLB;
};

// The amount, with the take-all button (tag 1).
class WithDrawTableViewCell1_1 : public BaseCell {
    Q_OBJECT
public:
    explicit WithDrawTableViewCell1_1(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    QLineEdit *amountTF() const { return m_amountTF; }
    Button *drawAllBtn() const { return m_drawAllBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_amountTF;
    Button *m_drawAllBtn;
};

// One line of the transfer result: what, how much, and when or where.
class ChargeResultCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ChargeResultCell(QWidget *parent = nullptr);
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel;
    QLabel *m_amountLabel;
    QLabel *m_timeLabel;
};
