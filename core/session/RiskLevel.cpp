/*
 * Reads a risk level from text, so "2.7" gives Steady and "7" gives Beyond.
 */
#include "core/session/RiskLevel.h"

RiskLevel::Level RiskLevel::of(const QString &riskLevel) {
    bool ok = false;
    const double level = riskLevel.toDouble(&ok);
    if (!ok || !(level >= 1))
        return None;
    // Compared before the cast, because a huge or infinite value does not fit an int.
    return level >= int(Beyond) ? Beyond : Level(int(level));
}
