#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// One bank of the bank list: its id (sent as "paymentType"), its name and its per-payment limit.
struct BankModel {
    Q_GADGET
    Q_PROPERTY(QString bank_id MEMBER bank_id)
    Q_PROPERTY(QString bank_name MEMBER bank_name)
    Q_PROPERTY(QString per_limit MEMBER per_limit)

public:
    QString bank_id;
    QString bank_name;
    QString per_limit;
};
ORBELUNE_MODEL(BankModel);
