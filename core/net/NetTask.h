#pragma once

#include "core/net/NetRequest.h"
#include "core/net/RowMapping.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// One call to the server and its reply. A task belongs to the object that built it (its parent), and a reply
// never reaches a task whose owner is gone. It carries the session generation it was built in, and only that
// session's requests are sent or answered (DataCenter).
class NetTask : public QObject {
    Q_OBJECT
public:
    explicit NetTask(QObject *parent = nullptr);

    // Builds a task owned by `owner` whose reply notification is the owner's class name. The key "pass" never
    // travels; an empty method means GET.
    static NetTask *construct(QObject *owner, const NetRequest &request);

    bool isSuccess() const { return code == QLatin1String("100"); }
    // This task as it stands, request and last reply, owned by `owner`: kept after the road has let the task go.
    NetTask *copy(QObject *owner) const;
    // Sent, but no usable reply came back: a change may or may not have been made.
    bool isOutcomeUnknown() const { return sent && code.toInt() == -800; }

    QString taskId;
    QString method = QStringLiteral("GET");
    QVariantMap params;
    QVariantMap backs;
    QString ident;
    QString nofication;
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
    quint64 generation;
};
