#pragma once

#include <QWidget>

class Button;
class QLabel;
class RedLabel;

// The held funds' totals: market value, the last day's and the accumulated profit, and what is still being
// bought.
class MyFundHeadView : public QWidget {
    Q_OBJECT
public:
    explicit MyFundHeadView(QWidget *parent = nullptr);

    Button *totalPriceButton() const { return m_totalPriceButton; }
    Button *profitButton() const { return m_profitButton; }
    RedLabel *lastProfitLabel() const { return m_lastProfitLabel; }
    RedLabel *countProfitLabel() const { return m_countProfitLabel; }
    QLabel *waitAmount() const { return m_waitAmount; }
    QLabel *waitTip() const { return m_waitTip; }

private:
    Button *m_totalPriceButton;
    Button *m_profitButton;
    RedLabel *m_lastProfitLabel;
    RedLabel *m_countProfitLabel;
    QLabel *m_waitAmount;
    QLabel *m_waitTip;
};
