#pragma once

#include <QWidget>

class Button;
class QLabel;
class RedLabel;

// The head of a held fund: the last day's profit, the market value, the held amount and the amount awaiting
// confirmation. The simulated-account pages fill it too.
class MyFoundDetailHeadView : public QWidget {
    Q_OBJECT
public:
    explicit MyFoundDetailHeadView(QWidget *parent = nullptr);

    Button *profitBtn() const { return m_profitBtn; }
    Button *assetRich() const { return m_assetRich; }
    QLabel *ownerLabel() const { return m_ownerLabel; }
    QLabel *waitLabel() const { return m_waitLabel; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *right_label() const { return m_right_label; }
    QLabel *left_label() const { return m_left_label; }
    QLabel *left_bottom_label() const { return m_left_bottom_label; }
    QLabel *right_bottom_label() const { return m_right_bottom_label; }
    RedLabel *ProfitLB() const { return m_ProfitLB; }
    // The x of the line between the two halves.
    int centerConstraint() const { return m_centerConstraint; }

private:
    Button *m_profitBtn;
    Button *m_assetRich;
    QLabel *m_ownerLabel;
    QLabel *m_waitLabel;
    QLabel *m_totalLabel;
    QLabel *m_right_label;
    QLabel *m_left_label;
    QLabel *m_left_bottom_label;
    QLabel *m_right_bottom_label;
    RedLabel *m_ProfitLB;
    int m_centerConstraint;
};
