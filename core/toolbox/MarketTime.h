#pragma once

#include <QDateTime>

// The one clock every time and market day is shown by. Server times are the market's, so they read in China's time
// (its zone, Asia/Shanghai) whatever zone the machine is set to: two screens never show one moment apart, and no
// net-value date, trading day or promised day moves.
namespace MarketTime {

// `msecs` since 1970 as China's date and time.
QDateTime fromMSecsSinceEpoch(qint64 msecs);
// The app's clock (Clock, which tests move by hand) as China's date and time.
QDateTime now();

} // namespace MarketTime
