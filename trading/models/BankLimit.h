#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The bound card's verdict for one amount: its per-payment limit, whether the amount passes, and why not.
struct BankLimit {
    Q_GADGET
    Q_PROPERTY(QString max_per_txn MEMBER max_per_txn)
    Q_PROPERTY(QString pass MEMBER pass)
    Q_PROPERTY(QString error_msg MEMBER error_msg)

public:
    QString max_per_txn;
    QString pass;
    QString error_msg;

    // Empty text is no verdict yet; a number 0 refuses the amount.
    bool refuses() const { return !pass.isEmpty() && pass.toInt() == 0; }
};
ORBELUNE_MODEL(BankLimit);
