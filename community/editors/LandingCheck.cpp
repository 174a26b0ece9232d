/*
 * Compares the writer's matching items from a read before the send with those from a read after a
 * lost reply, and takes an id found only in the second as proof that the text landed. before()
 * stores the request, writer, content and title that likeSent() matches against, so it has to come
 * before after(). Both reads share one slot, m_task with m_done, so one read runs at a time.
 */
#include "community/editors/LandingCheck.h"

#include "core/net/ChangeNotice.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/net/RequestKeys.h"
#include "core/screens/FullScreenViewController.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/NotificationCenter.h"
#include "platform/Toast.h"

#include <QJsonArray>

const QString LandingCheck::UnknownMessage =
    QStringLiteral("网络异常,未收到发送结果,内容可能已发出。可稍后查看,再次发送也只会发出一次。");

namespace {

QString text(const QJsonObject &item, const QString &key) {
    return Utils::getNotNilString(item.value(key).toVariant());
}

} // namespace

LandingCheck::LandingCheck(QObject *parent)
    : QObject(parent) {
    // Every instance observes the same class name, so take() must drop tasks that belong to
    // another one.
    NotificationCenter::defaultCenter()->addObserver(
        this, QString::fromLatin1(metaObject()->className()),
        [this](const Notification &notification) { take(qobject_cast<NetTask *>(notification.object)); });
}

void LandingCheck::before(const CommunityApi::Text &sent, std::function<void()> send) {
    const QVariantMap &fields = sent.request.params;
    if (m_unsettled && m_unsettled->path == sent.request.path && m_unsettled->params == fields) {
        send();
        return;
    }
    m_unsettled.reset();
    m_sent = sent.request;
    m_reading = sent.readBack;
    m_sentChanges = sent.request.changes;
    m_writer = User::shareInstance()->userId;
    m_content = fields.value(QStringLiteral("content")).toString();
    m_title.reset();
    if (fields.contains(QStringLiteral("title")))
        m_title = fields.value(QStringLiteral("title")).toString();
    // Without a value means no usable first read; an empty set means the read worked and found no
    // such item.
    m_before.reset();
    if (!m_reading) {
        send();
        return;
    }
    read([this, send = std::move(send)](const NetTask *task) {
        bool full = false;
        m_before = likeSent(task, &full);
        send();
    });
}

void LandingCheck::after(const NetTask *sent, std::function<void(Outcome)> done) {
    // Set for every lost reply and cleared only on Landed, so that before() can recognise a repeat
    // of the same text.
    m_unsettled = m_sent;
    if (!m_reading) {
        done(Outcome::Unknown);
        return;
    }
    // Copied now, since the sent task may be gone when the read ends.
    const QString key = sent->params.value(RequestKeys::Field).toString();
    read([this, key, done = std::move(done)](const NetTask *task) {
        bool full = false;
        std::optional<QSet<QString>> like = likeSent(task, &full);
        if (!like) {
            done(Outcome::Unknown);
            return;
        }
        // Only an item that was not there before the send is the one sent; an earlier one with the same text is not.
        if (m_before) {
            *like -= *m_before;
            if (!like->isEmpty()) {
                m_unsettled.reset();
                RequestKeys::shared()->settle(key);
                ChangeNotice::shared()->post(m_sentChanges, parent());
                done(Outcome::Landed);
                return;
            }
        } else if (!like->isEmpty()) {
            // With no first read to compare, a match could be an older item.
            done(Outcome::Unknown);
            return;
        }
        // A full page may have left the item out: if fullPage is 20, 20 items give Unknown and 19
        // give Missing.
        done(full ? Outcome::Unknown : Outcome::Missing);
    });
}

QString LandingCheck::wordFor(Outcome outcome) {
    return outcome == Outcome::Missing ? FullScreenViewController::OfflineMessage : UnknownMessage;
}

int LandingCheck::durationFor(Outcome outcome) {
    return outcome == Outcome::Missing ? Toast::DefaultDuration : Toast::LongDuration;
}

void LandingCheck::stop() {
    m_done = {};
    m_task = nullptr;
}

void LandingCheck::read(std::function<void(const NetTask *)> done) {
    m_done = std::move(done);
    m_task = NetTask::construct(this, m_reading->request);
    connect(m_task, &NetTask::unanswered, this, [this, task = m_task.data()] {
        if (task != m_task)
            return;
        // Clears the slot before the signal, so isRunning() is already false for whoever handles
        // it.
        stop();
        Q_EMIT cutOff();
    });
    DataCenter::datacenter()->requestServer(m_task);
}

void LandingCheck::take(NetTask *task) {
    if (!task || task != m_task)
        return;
    m_task = nullptr;
    // The handler may start the next read or end the screen that owns this check.
    const std::function<void(const NetTask *)> done = std::exchange(m_done, {});
    if (done)
        done(task);
}

// Matches on writer and content, and on the title only if one was sent. An empty listKey means the
// result itself is the list, and a fullPage of 0 or less turns the full-page test off.
std::optional<QSet<QString>> LandingCheck::likeSent(const NetTask *task, bool *fullPage) const {
    if (!task->isSuccess() || !task->isNetWorkReachable)
        return std::nullopt;
    const QJsonValue result = ReplyModels::result(task->datas);
    const QJsonValue list = m_reading->listKey.isEmpty() ? result : result.toObject().value(m_reading->listKey);
    if (!list.isArray())
        return std::nullopt;
    const QJsonArray items = list.toArray();
    *fullPage = m_reading->fullPage > 0 && items.size() >= m_reading->fullPage;
    QSet<QString> like;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        if (text(item, m_reading->writerKey) != m_writer || text(item, QStringLiteral("content")) != m_content)
            continue;
        if (m_title && text(item, QStringLiteral("title")) != *m_title)
            continue;
        like.insert(text(item, m_reading->idKey));
    }
    return like;
}
