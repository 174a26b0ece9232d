#include "devserver/app/DevServer.h"

#include "devserver/routes/Routes.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevRequestKeys.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <mutex>
#include <optional>

namespace {

DevHttp::Reply changeFailed() {
    return DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("操作失败，请稍后再试"));
}

} // namespace

const QString DevServer::RequestKeyField = QStringLiteral("requestKey");

DevServer::DevServer(const QString &fixtureRoot, const QString &dataDir)
    : DevHttp(fixtureRoot) {
    newWorld(dataDir);
}

DevServer::~DevServer() {
    // The ports' threads call into this class; they end before its members do, and what the routes hold of the
    // world (whose parts keep their changes as they go) goes before the world.
    stop();
    reset([this] { m_accounts = nullptr; });
}

void DevServer::startOver(qint64 now) {
    reset([&] {
        // What the routes hold of the world goes before it does.
        m_accounts = nullptr;
        newWorld(QString(), now);
    });
}

DevWorld &DevServer::world() const {
    return *m_world;
}

qint64 DevServer::now() const {
    return m_world->now();
}

// A fresh world with the routes installed on it, its clock at `now` (the system's when 0). An in-memory world starts
// from a copy of the first one this process seeded with net values ending on the same day: a year of net values for
// every fund takes a quarter of a second to seed, a copy milliseconds.
void DevServer::newWorld(const QString &dataDir, qint64 now) {
    if (!dataDir.isEmpty()) {
        m_world = std::make_unique<DevWorld>(dataDir);
        m_accounts = installRoutes(*this, *m_world);
        return;
    }
    static std::mutex seeding;
    static QHash<QDate, QByteArray> seeded;
    std::lock_guard lock(seeding);
    const QDate lastDay = TradingCalendar::lastPricedDay(now ? now : QDateTime::currentSecsSinceEpoch());
    m_world = std::make_unique<DevWorld>(QString(), seeded.value(lastDay), now);
    m_accounts = installRoutes(*this, *m_world);
    if (!seeded.contains(lastDay))
        seeded.insert(lastDay, m_world->image());
}

// A page is made from the world as the clock stands, as a route's reply is.
void DevServer::beforePage() {
    m_world->keepUp();
}

DevHttp::Reply DevServer::held(const Handler &handler, const Request &request) {
    const quint64 failedBefore = m_world->failedChanges();
    Reply reply = handler(request);
    // Routes change an account through the pointer they looked up; the change is kept with the request's own.
    m_accounts->keepChanges();
    if (m_world->failedChanges() != failedBefore)
        return changeFailed();
    return reply;
}

DevHttp::Reply DevServer::run(const QString &path, const Handler &handler, const Request &request) {
    m_world->keepUp();
    const QString key = request.params.value(RequestKeyField);
    const DevAccounts::Account *signedIn = key.isEmpty() ? nullptr : m_accounts->authorised(request);
    if (!signedIn)
        return held(handler, request);
    // The key is kept with the account whose id and auth pair the request carries.
    const QString account = signedIn->user.value(QStringLiteral("userId")).toString();
    // The routes' turn makes a second request with the key wait for the first; the key is kept with the change.
    if (std::optional<Reply> first = DevRequestKeys::firstReply(*m_world, account, path, key))
        return *first;
    Reply reply;
    const bool kept = m_world->transaction([&] {
        reply = held(handler, request);
        DevRequestKeys::keep(*m_world, account, path, key, reply);
    });
    return kept ? reply : changeFailed();
}
