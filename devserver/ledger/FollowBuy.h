#pragma once

#include "devserver/ledger/Order.h"

#include <QList>
#include <QString>

namespace DevTrade {

// Another user's portfolio bought at once: one fund order per fund, each naming the follow-buy's number
// (followIdOf()). Its record keeps the portfolio it bought.
struct FollowBuy {
    // The least a follow-buy may come to, in cents.
    static constexpr qint64 MinimumCents = 100000;

    // A fund of the portfolio and its part of it in basis points; the cash fund charges no fee.
    struct Holding {
        QString code;
        QString name;
        qint64 basisPoints = 0;
        QString feeRate;
    };

    // Empty until it is kept.
    QString id;
    QString userId;
    QString tuserId;
    QString herName;
    QList<Holding> portfolio;
    qint64 cents = 0;
    PaySource paySource = PaySource::Card;
    qint64 createdAt = 0;
};

} // namespace DevTrade
