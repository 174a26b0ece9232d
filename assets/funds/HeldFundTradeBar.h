#pragma once

#include <QString>

class Button;
class QWidget;

// The buy and sell buttons along the bottom of a held fund's page, real or simulated, and when each is open.
class HeldFundTradeBar {
public:
    static constexpr int Height = 50;
    static constexpr int BuyTag = 0;
    static constexpr int SaleTag = 1;

    // Buying is open in the trading states 0, 1 and 6; selling in 0 and 5 while any share is held.
    static bool canBuy(const QString &fundStatus);
    static bool canSale(const QString &fundStatus, const QString &share);

    explicit HeldFundTradeBar(QWidget *parent);

    Button *buyButton() const { return m_buyButton; }
    Button *saleButton() const { return m_saleButton; }
    void setFund(const QString &fundStatus, const QString &share);
    // Lays the two halves along the bottom edge of the parent, drawn in their plain colours.
    void layout(int width, int height);

private:
    Button *m_buyButton;
    Button *m_saleButton;
};
