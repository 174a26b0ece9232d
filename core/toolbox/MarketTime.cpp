#include "core/toolbox/MarketTime.h"

#include "platform/Clock.h"

#include <QTimeZone>

namespace {

// China's zone, which kept daylight saving in the summers of 1986 to 1991; UTC+8, which it has kept since, where the
// machine has no zone data.
const QTimeZone &china() {
    static const QTimeZone zone = QTimeZone::isTimeZoneIdAvailable(QByteArrayLiteral("Asia/Shanghai"))
                                      ? QTimeZone(QByteArrayLiteral("Asia/Shanghai"))
                                      : QTimeZone(8 * 3600);
    return zone;
}

} // namespace

QDateTime MarketTime::fromMSecsSinceEpoch(qint64 msecs) {
    return QDateTime::fromMSecsSinceEpoch(msecs, china());
}

QDateTime MarketTime::now() {
    return fromMSecsSinceEpoch(Clock::shared()->msecsSinceEpoch());
}
