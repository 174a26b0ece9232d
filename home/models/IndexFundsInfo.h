#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>

// One dated recommendation of the what-to-buy list: its reason and its funds (IndexFundInfo models).
struct IndexFundsInfo {
    Q_GADGET
    Q_PROPERTY(QString describe MEMBER describe)
    Q_PROPERTY(QString descrip MEMBER descrip)
    Q_PROPERTY(QString add_time MEMBER add_time)
    Q_PROPERTY(QVariantList fundList MEMBER fundList)
    Q_PROPERTY(QVariantList programmeList MEMBER programmeList)
    Q_PROPERTY(QString classDes MEMBER classDes)

public:
    QString describe;
    QString descrip;
    QString add_time;
    QVariantList fundList;
    QVariantList programmeList;
    QString classDes;
    // True while the reason is unfolded.
    bool shouldFould = false;
    // Whether the reply had a "fundList" at all: without one the group shows its reason only.
    bool hasFundList = false;

    friend bool operator==(const IndexFundsInfo &, const IndexFundsInfo &) = default;
};
ORBELUNE_MODEL(IndexFundsInfo);
