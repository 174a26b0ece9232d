#include "community/editors/LandingCheck.h"

#include "core/api/CommunityApi.h"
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

// The writer's own items come first in a page of ten; a critique's replies come oldest first, fifty at most.
constexpr int NewestPage = 10;
constexpr int RepliesPage = 50;

QString text(const QJsonObject &item, const QString &key) {
    return Utils::getNotNilString(item.value(key).toVariant());
}

} // namespace

LandingCheck::LandingCheck(QObject *parent)
    : QObject(parent) {
    NotificationCenter::defaultCenter()->addObserver(
        this, QString::fromLatin1(metaObject()->className()),
        [this](const Notification &notification) { take(qobject_cast<NetTask *>(notification.object)); });
}

std::optional<LandingCheck::Reading> LandingCheck::readingFor(const NetRequest &sent) {
    const auto param = [&sent](const QString &key) { return Utils::getNotNilString(sent.params.value(key)); };
    const QString fid = QStringLiteral("fid");
    const QString writer = QStringLiteral("user_id");
    const QString list = QStringLiteral("list");
    if (sent.path == CommunityApi::PublishPath)
        return Reading{CommunityApi::userFeeds(User::shareInstance()->userId, 1, NewestPage), list, fid, writer};
    if (sent.path == CommunityApi::FeedCommentPath)
        return Reading{CommunityApi::feedDetail(param(QStringLiteral("feedId"))), QStringLiteral("comment_list"), fid,
                       writer};
    if (sent.path == CommunityApi::AddCommentPath && sent.params.contains(QStringLiteral("pid")))
        return Reading{CommunityApi::replies(param(QStringLiteral("pid")), 1, RepliesPage), QString(),
                       QStringLiteral("comment_id"), QStringLiteral("uid"), RepliesPage};
    // A fund's critique shows among its feeds; a programme's has no list the app reads.
    if (sent.path == CommunityApi::AddCommentPath && param(QStringLiteral("type")) == QLatin1String("2"))
        return Reading{CommunityApi::fundFeeds(param(QStringLiteral("objId")), 1, NewestPage), list, fid, writer};
    return std::nullopt;
}

void LandingCheck::before(const NetRequest &sent, std::function<void()> send) {
    if (m_unsettled && m_unsettled->path == sent.path && m_unsettled->params == sent.params) {
        send();
        return;
    }
    m_unsettled.reset();
    m_sent = sent;
    m_reading = readingFor(sent);
    m_sentChanges = sent.changes;
    m_writer = User::shareInstance()->userId;
    m_content = sent.params.value(QStringLiteral("content")).toString();
    m_title.reset();
    if (sent.params.contains(QStringLiteral("title")))
        m_title = sent.params.value(QStringLiteral("title")).toString();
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
    m_unsettled = m_sent;
    if (!m_reading) {
        done(Outcome::Unknown);
        return;
    }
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
            done(Outcome::Unknown);
            return;
        }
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
