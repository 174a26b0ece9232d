#pragma once

// An account of many orders in a world, placed as the trade routes place them, before any route reads it.

#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"

#include <memory>

// Gives the seeded account of 13800138001 `orders` more: buys of the four stock and bond funds paid by card, every
// tenth a top-up.
inline void placeHeavyAccount(DevWorld &world, int orders) {
    const auto accounts = std::make_shared<DevAccounts>(world);
    const QString userId =
        accounts->byPhone(QStringLiteral("13800138001"))->user.value(QStringLiteral("userId")).toString();
    DevTrade::TradeBooks books(accounts, std::make_shared<ProgrammeOrders>(world));
    world.transaction([&] {
        for (int n = 0; n < orders; ++n) {
            if (n % 10 == 9)
                books.placeTransfer(userId, DevTrade::OrderKind::TopUp, 100000);
            else
                books.placeFund(userId, QStringLiteral("96000%1").arg(2 + n % 4), DevTrade::OrderKind::Buy, 1000 + n,
                                DevTrade::PaySource::Card);
        }
    });
}
