#include "core/net/DataCenter.h"

#include "core/net/ChangeNotice.h"
#include "core/net/Communication.h"
#include "core/net/NetTask.h"
#include "core/net/RequestKeys.h"
#include "core/toolbox/Utils.h"
#include "platform/HttpClient.h"
#include "platform/NotificationCenter.h"

const QString DataCenter::JsonFormatError = QStringLiteral("Json格式错误");

namespace {
quint64 generationNow = 0;
} // namespace

DataCenter *DataCenter::datacenter() {
    static DataCenter center;
    return &center;
}

DataCenter::DataCenter()
    : m_comm(Communication::shareInstance()) {
    connect(HttpClient::shared(), &HttpClient::answered, this, &DataCenter::release);
}

// The task goes, and its fields with it (a trade password among them); its owner may live much longer.
void DataCenter::release(QObject *context) {
    if (auto *task = qobject_cast<NetTask *>(context->parent())) {
        m_outstanding.removeOne(context);
        task->letGo();
    }
}

quint64 DataCenter::currentGeneration() {
    return generationNow;
}

bool DataCenter::isCurrent(const NetTask *task) {
    return task->generation == generationNow;
}

void DataCenter::endGeneration() {
    ++generationNow;
    const QList<QPointer<QObject>> outstanding = std::exchange(m_outstanding, {});
    for (const QPointer<QObject> &context : outstanding) {
        if (!context)
            continue;
        // Cut off now, so nothing of the ended session is answered or cached; the task and its context may be in the
        // middle of their own reply's handling, so they go on the next turn.
        HttpClient::shared()->abort(context);
        context->deleteLater();
        qobject_cast<NetTask *>(context->parent())->letGo();
    }
}

void DataCenter::requestServer(NetTask *task) {
    if (!isCurrent(task)) {
        task->letGo();
        return;
    }
    // A change carries the key of its user action, the same however often the action is sent.
    if (task->once)
        task->params.insert(RequestKeys::Field, RequestKeys::shared()->keyFor(*task));
    m_outstanding.removeAll(nullptr);
    auto *context = new QObject(task);
    m_outstanding.append(context);
    QPointer<NetTask> guard(task);
    auto onReply = [this, guard, contextGuard = QPointer<QObject>(context)](const NetReply &reply) {
        if (guard && isCurrent(guard))
            processResponseData(reply, guard);
        // A request offline did not send has no answer but the offline one.
        if (guard && !guard->sent && contextGuard)
            release(contextGuard);
    };
    auto onError = [this, guard](const QString &) {
        if (guard && isCurrent(guard))
            processErrorResponseData(guard);
    };
    if (!task->filepaths.isEmpty()) {
        task->params.insert(QStringLiteral("keyForFile"), task->keyForFile);
        task->sent = true;
        m_comm->uploadImagesFromFilePaths(task->filepaths, task->ident, task->params, context, onReply, onError);
        return;
    }
    const bool sent = m_comm->requestWithParameter(task->request(), context, task->rowMapping, onReply, onError);
    if (guard)
        guard->sent = sent;
}

void DataCenter::processResponseData(const NetReply &netReply, NetTask *task) {
    const QJsonObject &reply = netReply.datas;
    task->rows = netReply.rows;
    task->isDataFromCache = reply.value(QLatin1StringView("isDataFromCache")).toBool();
    task->isNetWorkReachable = reply.value(QLatin1StringView("isNetWorkReachable")).toBool();
    task->code = Utils::getNotNilString(reply.value(QLatin1StringView("code")).toVariant());
    task->message = Utils::getNotNilString(reply.value(QLatin1StringView("message")).toVariant());
    task->datas = reply;
    // The offline reply and a reply without a clock leave the last known server clock in place.
    const auto systime = reply.constFind(QLatin1StringView("systime"));
    if (systime != reply.constEnd())
        Utils::setSystime(systime->toVariant());
    if (task->isUnanswered()) {
        processErrorResponseData(task);
        return;
    }
    // The server answered the change: its outcome is known, and the same change again is a new action.
    if (task->once)
        RequestKeys::shared()->settle(task->params.value(RequestKeys::Field).toString());
    pushResponseResults(task);
}

void DataCenter::processErrorResponseData(NetTask *task) {
    task->code = NetTask::UnansweredCode;
    task->message = JsonFormatError;
    pushResponseResults(task);
}

void DataCenter::pushResponseResults(NetTask *task) {
    // Read before the handlers run: they may end the session, the task or its owner.
    const bool changed = task->isSuccess() && task->isNetWorkReachable && !task->isDataFromCache;
    const ChangeNotice::Kinds kinds = changed ? task->changes : ChangeNotice::Kinds();
    const QPointer<QObject> origin = task->parent();
    task->answered = true;
    NotificationCenter::defaultCenter()->post(task->nofication, task);
    ChangeNotice::shared()->post(kinds, origin);
}
