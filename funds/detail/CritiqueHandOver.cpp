/*
 * Packs a fund's fields into a map, with the fund id stored under both fundId and objId. Null
 * strings are first turned into empty, non-null ones, so a reader finds a real string under each
 * key.
 */
#include "funds/detail/CritiqueHandOver.h"

namespace {

QString text(const QString &value) {
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

QVariantMap CritiqueHandOver::make(const QString &fundId, const QString &fundName, const QString &fundCode,
                                   const QString &fundMoneyType) {
    return {
        {QStringLiteral("fundId"), text(fundId)},
        {QStringLiteral("fundName"), text(fundName)},
        {QStringLiteral("fundCode"), text(fundCode)},
        {QStringLiteral("objId"), text(fundId)},
        {QStringLiteral("fund_money_type"), text(fundMoneyType)},
    };
}
