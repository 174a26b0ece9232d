/*
 * Turns the seconds text of a chart point into the day's text that DATE keeps.
 */
#include "funds/models/MoneyFundInfo.h"

#include "core/toolbox/Utils.h"

#include <QtNumeric>

void MoneyFundInfo::setDATE(const QString &seconds) {
    bool ok = false;
    const double value = seconds.trimmed().toDouble(&ok);
    // Empty text leaves ok false, while "nan" and "inf" parse with ok true, so the finite check is
    // needed as well.
    if (!ok || !qIsFinite(value)) {
        DATE = QStringLiteral("--");
        return;
    }
    DATE = Utils::formatTimeInterval(value, QStringLiteral("yyyy-MM-dd"));
}
