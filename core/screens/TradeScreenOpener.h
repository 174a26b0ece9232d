#pragma once

#include <QString>

#include <optional>

class NavigationController;

// Pushes the input screen of a real order for one fund: the buy screen ("BuyFundInputViewController") or the sale
// screen ("SaleFundInputViewController"). Both take the same hand-over; the openers have already passed the money
// gate. Nothing opens without a stack to push on.
class TradeScreenOpener {
public:
    enum Trade { Buy, Sale };

    struct Order {
        QString code;
        QString name;
        QString fundMoneyType;
        // The stack index the order's flow pops back to when it ends: the opener's own.
        int step = 0;
        // A followed trade starts from the amount it follows; only the buy screen reads it.
        std::optional<QString> amount;
    };

    TradeScreenOpener() = delete;

    static void open(NavigationController *nav, Trade trade, const Order &order);
};
