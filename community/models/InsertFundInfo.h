#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// A fund the user put into a post through the fund picker.
struct InsertFundInfo {
    Q_GADGET
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString code MEMBER code)

public:
    QString fund_name;
    QString fund_money_type;
    QString code;
};
ORBELUNE_MODEL(InsertFundInfo);
