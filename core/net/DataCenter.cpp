#include "core/net/DataCenter.h"

#include "core/net/Communication.h"
#include "core/net/NetTask.h"
#include "core/toolbox/Utils.h"
#include "platform/HttpClient.h"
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
    // A task whose request has had its last answer has done its work; its owner may live much longer.
    connect(HttpClient::shared(), &HttpClient::answered, this, [](QObject *context) {
        if (auto *task = qobject_cast<NetTask *>(context))
            task->deleteLater();
    });
}

void DataCenter::requestServer(NetTask *task)
{
    QPointer<NetTask> guard(task);
    auto onReply = [this, guard](const QJsonObject &reply) {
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

void DataCenter::processResponseData(const QJsonObject &reply, NetTask *task)
{
    task->isDataFromCache = reply.value(QLatin1StringView("isDataFromCache")).toBool();
    task->isNetWorkReachable = reply.value(QLatin1StringView("isNetWorkReachable")).toBool();
    task->code = Utils::getNotNilString(reply.value(QLatin1StringView("code")).toVariant());
    task->message = Utils::getNotNilString(reply.value(QLatin1StringView("message")).toVariant());
    task->datas = reply;
    // The offline reply and a reply without a clock leave the last known server clock in place.
    const auto systime = reply.constFind(QLatin1StringView("systime"));
    if (systime != reply.constEnd())
        Utils::setSystime(systime->toVariant());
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
