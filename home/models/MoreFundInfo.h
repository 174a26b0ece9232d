#pragma once

#include "home/models/IndexFundInfo.h"

#include <QList>
#include <QString>

// One subject of the funds-by-subject list and its funds in reply order.
struct MoreFundInfo {
    QString subject_name;
    QList<IndexFundInfo> fundInfoArray;

    friend bool operator==(const MoreFundInfo &, const MoreFundInfo &) = default;
};
