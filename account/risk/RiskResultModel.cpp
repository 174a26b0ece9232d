#include "account/risk/RiskResultModel.h"

QString RiskResultModel::levelName() const {
    switch (riskLevel.toInt()) {
    case 1:
        return QStringLiteral("保守型投资者");
    case 2:
        return QStringLiteral("稳健性投资者");
    case 3:
        return QStringLiteral("进取型投资者");
    default:
        return QString();
    }
}
