#include "devserver/ledger/Order.h"

#include <QHash>

namespace DevTrade {

TradingCalendar::Timeline Order::timeline() const {
    using TradingCalendar::Movement;
    static const QHash<QString, Movement> movements{{QStringLiteral("1"), Movement::Buy},
                                                    {QStringLiteral("2"), Movement::Sale},
                                                    {QStringLiteral("3"), Movement::TopUp},
                                                    {QStringLiteral("4"), Movement::Withdraw}};
    return TradingCalendar::timeline(movements.value(amountType, Movement::Buy), created);
}

int Order::markingAt(qint64 now) const {
    if (failed)
        return 1;
    const TradingCalendar::Timeline steps = timeline();
    if (buying() && now >= steps.followed)
        return 4;
    return now >= steps.settled ? 3 : now >= steps.priced ? 2 : 1;
}

int Order::stateAt(qint64 now) const {
    if (failed)
        return -2;
    if (cancelled > 0 && cancelled <= now)
        return -1;
    return markingAt(now) >= 3 ? 1 : 0;
}

bool Order::cancellableAt(qint64 now) const {
    return (amountType == u"1" || amountType == u"2") && !programmeSale() && stateAt(now) == 0 && markingAt(now) < 2;
}

} // namespace DevTrade
