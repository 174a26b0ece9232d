#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// What a holder may redeem of one fund: the shares held, the limits of one redemption, when the money arrives.
struct SaleFundMin {
    Q_GADGET
    Q_PROPERTY(QString depict MEMBER depict)
    Q_PROPERTY(QString yDate MEMBER yDate)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString fund_net MEMBER fund_net)
    Q_PROPERTY(QString maxShare MEMBER maxShare)
    Q_PROPERTY(QString minShare MEMBER minShare)
    Q_PROPERTY(QString share MEMBER share)

public:
    QString depict;
    QString yDate;
    QString message;
    QString fund_net;
    QString maxShare;
    QString minShare;
    QString share;
};
ORBELUNE_MODEL(SaleFundMin);
