#include "funds/models/MoneyFundInfo.h"

#include <QDateTime>
#include <QtNumeric>

void MoneyFundInfo::setDATE(const QString &seconds) {
    bool ok = false;
    const double value = seconds.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(value)) {
        DATE = QStringLiteral("--");
        return;
    }
    DATE = QDateTime::fromMSecsSinceEpoch(qint64(value * 1000.0)).toString(QStringLiteral("yyyy-MM-dd"));
}
