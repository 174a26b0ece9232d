/*
 * Matches the text exactly, so an empty, unknown or padded value such as " 1" falls through to
 * Ordinary.
 */
#include "funds/models/FundMoneyType.h"

FundMoneyType::Kind FundMoneyType::kindOf(const QString &fundMoneyType) {
    if (fundMoneyType == QLatin1String("1"))
        return Money;
    if (fundMoneyType == QLatin1String("2"))
        return Guaranteed;
    if (fundMoneyType == QLatin1String("-1"))
        return WoundUp;
    return Ordinary;
}
