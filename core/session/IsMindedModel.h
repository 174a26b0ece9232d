#pragma once

#include "core/toolbox/ModelClass.h"

#include <QString>

// Whether a user has been reminded to set a gesture password, one row per user in the local store.
struct IsMindedModel {
    Q_GADGET
    Q_PROPERTY(QString userID MEMBER userID)
    Q_PROPERTY(QString isMinded MEMBER isMinded)
public:
    QString userID;
    // "minded" or "notMindedYet"
    QString isMinded;
};
ORBELUNE_MODEL(IsMindedModel);
