/*
 * Builds tasks from requests and lets them go once the road is done with them.
 */
#include "core/net/NetTask.h"

#include "core/net/DataCenter.h"
#include "core/toolbox/Utils.h"

const QString NetTask::UnansweredCode = QStringLiteral("-800");

NetTask::NetTask(QObject *parent)
    : QObject(parent) {
    generation = DataCenter::currentGeneration();
}

// The generation comes with the copied state, not from DataCenter, so a kept reply stays tied to
// its own session.
NetTask::NetTask(const NetTaskState &state, QObject *parent)
    : QObject(parent)
    , NetTaskState(state) {}

NetTask *NetTask::construct(QObject *owner, const NetRequest &request) {
    auto *task = new NetTask(owner);
    task->taskId = Utils::getUUID();
    if (owner)
        task->nofication = QString::fromLatin1(owner->metaObject()->className());
    if (!request.method.isEmpty())
        task->method = request.method;
    task->ident = request.path;
    task->params = request.params;
    task->params.remove(QStringLiteral("pass"));
    task->once = request.once;
    task->cacheable = request.cacheable;
    task->changes = request.changes;
    return task;
}

// Emitted before the deletion is scheduled, so directly connected listeners can still read the
// task.
void NetTask::letGo() {
    if (!answered)
        Q_EMIT unanswered();
    deleteLater();
}
