#include "core/net/NetTask.h"

#include "core/net/DataCenter.h"
#include "core/toolbox/Utils.h"

NetTask::NetTask(QObject *parent)
    : QObject(parent)
    , generation(DataCenter::currentGeneration())
{
}

NetTask *NetTask::construct(QObject *owner, const QString &method, const QString &ident, const QString &param,
                            QVariantMap &params, const QString &notification, const QString &type,
                            const QString &dbname)
{
    auto *task = new NetTask(owner);
    task->taskId = Utils::getUUID();
    params.remove(QStringLiteral("pass"));
    task->nofication = (type == QLatin1String("vc") && owner) ? QString::fromLatin1(owner->metaObject()->className())
                                                              : notification;
    if (!method.isEmpty())
        task->method = method;
    task->param = param;
    task->ident = ident;
    task->params = params;
    task->type = type;
    task->dbname = dbname;
    return task;
}

NetTask *NetTask::copy(QObject *owner) const
{
    QVariantMap request = params;
    NetTask *kept = construct(owner, method, ident, param, request, nofication, type, dbname);
    kept->taskId = taskId;
    kept->backs = backs;
    kept->datas = datas;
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
