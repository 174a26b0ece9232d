#pragma once

#include "core/net/NetReply.h"

#include <QList>
#include <QObject>
#include <QPointer>

class Communication;
class NetTask;

// Sends every task through Communication and posts each of its replies under the task's notification name. A reply
// is parsed, and its list read into the task's rows, on a worker; the main thread takes the finished reply in the
// order the road promises (a cached copy before the fresh reply) and only puts it into the task. Requests belong
// to a session generation: sign-out, and sign-in as someone else, end it. A task of an ended generation is not
// sent, and a reply of one reaches no screen, no user object and no cache.
class DataCenter : public QObject {
    Q_OBJECT
public:
    static const QString JsonFormatError;

    static DataCenter *datacenter();

    // The generation tasks built now carry.
    static quint64 currentGeneration();
    // Ends the current generation and aborts every request of it still outstanding; an aborted request leaves
    // nothing in the HTTP cache.
    void endGeneration();

    void requestServer(NetTask *task);

    void processResponseData(const NetReply &reply, NetTask *task);
    void processErrorResponseData(NetTask *task);
    void pushResponseResults(NetTask *task);

private:
    DataCenter();
    static bool isCurrent(const NetTask *task);
    // The request bound to `context` has had its last answer: its task has done its work.
    void release(QObject *context);

    Communication *m_comm;
    // Each outstanding request's delivery context, a child of its task: deleting it aborts the request.
    QList<QPointer<QObject>> m_outstanding;
};
