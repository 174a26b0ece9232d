#include "core/net/DataCenter.h"

#include "core/net/Communication.h"
#include "core/net/NetTask.h"
#include "core/toolbox/Utils.h"
#include "platform/NotificationCenter.h"

#include <QPointer>

const QString DataCenter::JsonFormatError = QStringLiteral("Json格式错误");

DataCenter *DataCenter::datacenter()
{
    static DataCenter center;
    return &center;
}

DataCenter::DataCenter()
    : m_comm(Communication::shareInstance())
{
}

void DataCenter::requestServer(NetTask *task)
{
    QPointer<NetTask> guard(task);
    auto onReply = [this, guard](const QVariantMap &reply) {
        if (guard)
            processResponseData(reply, guard);
    };
    auto onError = [this, guard](const QString &) {
        if (guard)
            processErrorResponseData(guard);
    };
    if (!task->filepaths.isEmpty()) {
        task->params.insert(QStringLiteral("keyForFile"), task->keyForFile);
        m_comm->uploadImagesFromFilePaths(task->filepaths, task->ident, task->params, task, onReply, onError);
        return;
    }
    m_comm->requestWithParameter(task->params, task->method, task->ident, task, onReply, onError);
}

void DataCenter::processResponseData(const QVariantMap &reply, NetTask *task)
{
    task->isDataFromCache = reply.value(QStringLiteral("isDataFromCache")).toBool();
    task->isNetWorkReachable = reply.value(QStringLiteral("isNetWorkReachable")).toBool();
    task->code = reply.value(QStringLiteral("code")).toString();
    task->message = reply.value(QStringLiteral("message")).toString();
    task->datas = reply;
    // The offline reply and a reply without a clock leave the last known server clock in place.
    if (reply.contains(QStringLiteral("systime")))
        Utils::setSystime(reply.value(QStringLiteral("systime")));
    if (task->code.toInt() == -800) {
        processErrorResponseData(task);
        return;
    }
    pushResponseResults(task);
}

void DataCenter::processErrorResponseData(NetTask *task)
{
    task->code = QStringLiteral("-800");
    task->message = JsonFormatError;
    pushResponseResults(task);
}

void DataCenter::pushResponseResults(NetTask *task)
{
    NotificationCenter::defaultCenter()->post(task->nofication, task);
}
