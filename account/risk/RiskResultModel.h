#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The risk level the server assigned ("1", "2" or "3") and its description.
struct RiskResultModel {
    Q_GADGET
    Q_PROPERTY(QString riskLevel MEMBER riskLevel)
    Q_PROPERTY(QString riskDesc MEMBER riskDesc)

public:
    QString riskLevel;
    QString riskDesc;

    // "保守型投资者", "稳健性投资者" or "进取型投资者"; empty for any other level.
    QString levelName() const;
};
ORBELUNE_MODEL(RiskResultModel);
