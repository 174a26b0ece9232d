/*
 * Turns the server's level string into the investor type shown to the user, leaving the
 * interpretation of the string to RiskLevel::of().
 */
#include "account/risk/RiskResultModel.h"

#include "core/session/RiskLevel.h"

QString RiskResultModel::levelName() const {
    switch (RiskLevel::of(riskLevel)) {
    case RiskLevel::Conservative:
        return QStringLiteral("保守型投资者");
    case RiskLevel::Steady:
        return QStringLiteral("稳健性投资者");
    case RiskLevel::Aggressive:
        return QStringLiteral("进取型投资者");
    case RiskLevel::None:
    case RiskLevel::Beyond:
        break;
    }
    return QString();
}
