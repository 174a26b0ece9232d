#pragma once

#include <QWidget>

class Button;
class QLabel;

// The totals over the programme holdings: market value, the last day's and the accumulated profit. The profit
// button leads to the profit by day.
class MyRichHeadView : public QWidget {
    Q_OBJECT
public:
    explicit MyRichHeadView(QWidget *parent = nullptr);

    Button *totalPriceButton() const { return m_totalPriceButton; }
    Button *profitButton() const { return m_profitButton; }
    QLabel *lastProfitLabel() const { return m_lastProfitLabel; }
    QLabel *countProfitLabel() const { return m_countProfitLabel; }

private:
    Button *m_totalPriceButton;
    Button *m_profitButton;
    QLabel *m_lastProfitLabel;
    QLabel *m_countProfitLabel;
};
