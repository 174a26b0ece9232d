#include "core/toolbox/MarketTime.h"

#include "platform/Clock.h"

#include <QTimeZone>

namespace {

// China has kept UTC+8 without daylight saving since 1991: a fixed offset reads every date the server writes, and
// needs no time-zone database on the machine.
const QTimeZone &china() {
    static const QTimeZone zone(8 * 3600);
    return zone;
}

} // namespace

QDateTime MarketTime::fromMSecsSinceEpoch(qint64 msecs) {
    return QDateTime::fromMSecsSinceEpoch(msecs, china());
}

QDateTime MarketTime::now() {
    return fromMSecsSinceEpoch(Clock::shared()->msecsSinceEpoch());
}
