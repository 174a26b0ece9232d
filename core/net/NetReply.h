#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QVariantList>

// A reply as the road hands it to the main thread, read on a worker: the parsed dictionary, marked
// "isDataFromCache" and "isNetWorkReachable", and, where the task said how (RowMapping), the rows of its list.
struct NetReply {
    QJsonObject datas;
    QVariantList rows;
};
