#include "core/net/NetTask.h"

#include "core/net/DataCenter.h"
#include "core/toolbox/Utils.h"

NetTask::NetTask(QObject *parent)
    : QObject(parent)
    , generation(DataCenter::currentGeneration()) {}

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
    return task;
}

NetTask *NetTask::copy(QObject *owner) const {
    NetTask *kept = construct(owner, {ident, params, method});
    kept->taskId = taskId;
    kept->backs = backs;
    kept->datas = datas;
    kept->rowMapping = rowMapping;
    kept->rows = rows;
    kept->code = code;
    kept->message = message;
    kept->filepaths = filepaths;
    kept->keyForFile = keyForFile;
    kept->cq = cq;
    kept->isDataFromCache = isDataFromCache;
    kept->isNetWorkReachable = isNetWorkReachable;
    kept->sent = sent;
    kept->generation = generation;
    return kept;
}
