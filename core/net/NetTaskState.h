#pragma once

#include "core/net/ChangeNotice.h"
#include "core/net/RowMapping.h"

#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// All a task holds, its request and its last reply, as plain values: a reply kept after the road has let its task
// go is a copy of this, so whatever is added here is kept with it.
struct NetTaskState {
    QString taskId;
    QString method = QStringLiteral("GET");
    QVariantMap params;
    QVariantMap backs;
    QString ident;
    QString nofication;
    // The call's rules, as its request set them (NetRequest).
    bool once = false;
    bool cacheable = false;
    ChangeNotice::Kinds changes;
    QJsonObject datas;
    // Set before the task is sent: how the road reads the reply's list into the screen's rows, off the main thread.
    RowMapping rowMapping;
    // The rows the road read by rowMapping (CompactRow items), in place of the list in `datas`.
    QVariantList rows;
    QString code;
    QString message;
    QStringList filepaths;
    QString keyForFile;
    QString cq;
    bool isDataFromCache = false;
    bool isNetWorkReachable = false;
    // Whether the request left for the server; offline, the road answers at once without sending.
    bool sent = false;
    // Whether a reply, or the road's word that none came, has been posted to the task's owner.
    bool answered = false;
    // The session generation the task was built in (DataCenter).
    quint64 generation = 0;
};
