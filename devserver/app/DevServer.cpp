#include "devserver/app/DevServer.h"

#include "devserver/app/FieldLimits.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/routes/Routes.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DayAhead.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevPictures.h"
#include "devserver/world/DevRequestKeys.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <mutex>
#include <optional>

namespace {

DevHttp::Reply changeFailed() {
    return DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("操作失败，请稍后再试"));
}

DevHttp::Reply keyOfAnotherRequest() {
    return DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("该请求标识已用于另一请求，请重新操作"));
}

// What a request asks, as a digest of its method, path, fields and files; its key is left out by the caller. The
// credential a signed-in request carries is among the fields, so a digest gives no way to guess a password sent
// with it.
QString digestOf(const DevHttp::Request &request) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto add = [&hash](const QString &text) {
        hash.addData(text.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    };
    add(request.method);
    add(request.path);
    for (auto it = request.params.cbegin(); it != request.params.cend(); ++it) {
        add(it.key());
        add(it.value());
    }
    for (const DevHttp::File &file : request.files) {
        add(file.field);
        add(file.name);
        add(QString::fromLatin1(QCryptographicHash::hash(file.content, QCryptographicHash::Sha256).toHex()));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// Whether the route refused the request: its envelope says anything but the API's success.
bool refused(const DevHttp::Reply &reply) {
    return QJsonDocument::fromJson(reply.body).object().value(QLatin1String("code")).toString() != QLatin1String("100");
}

} // namespace

const QString DevServer::RequestKeyField = QStringLiteral("requestKey");

DevServer::DevServer(const QString &fixtureRoot, const QString &dataDir, qint64 now)
    : DevHttp(fixtureRoot) {
    BodyLimits limits;
    limits.file = DevPictures::MaxBytes;
    setBodyLimits(limits);
    newWorld(dataDir, now);
}

DevServer::~DevServer() {
    // The ports' threads call into this class; they end before its members do, and what the routes hold of the
    // world (whose parts keep their changes as they go) goes before the world.
    stop();
    reset([this] {
        std::unique_lock replacing(m_replacing);
        m_accounts = nullptr;
        m_books = nullptr;
    });
}

void DevServer::startOver(qint64 now) {
    reset([&] {
        std::unique_lock replacing(m_replacing);
        // What the routes hold of the world goes before it does.
        m_accounts = nullptr;
        m_books = nullptr;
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
// every fund takes a quarter of a second to seed, a copy milliseconds. Processes that name one folder in
// ORBELUNE_SEEDED_WORLDS (the tests of one run) share those seeded worlds: only the first to need a day seeds it.
void DevServer::newWorld(const QString &dataDir, qint64 now) {
    if (!dataDir.isEmpty()) {
        m_world = std::make_unique<DevWorld>(dataDir, QByteArray(), now);
        install();
        return;
    }
    static std::mutex seeding;
    static QHash<QDate, QByteArray> seeded;
    static const QString shared = qEnvironmentVariable("ORBELUNE_SEEDED_WORLDS");
    std::lock_guard lock(seeding);
    const QDate lastDay = TradingCalendar::lastPricedDay(now ? now : QDateTime::currentSecsSinceEpoch());
    const QString sharedFile =
        shared.isEmpty() ? QString() : QDir(shared).filePath(lastDay.toString(Qt::ISODate) + QStringLiteral(".sqlite"));
    QByteArray image = seeded.value(lastDay);
    QFile sharedImage(sharedFile);
    const bool seededElsewhere = image.isEmpty() && !sharedFile.isEmpty() && sharedImage.open(QIODevice::ReadOnly);
    if (seededElsewhere)
        image = sharedImage.readAll();
    m_world = std::make_unique<DevWorld>(QString(), image, now);
    install();
    if (seeded.contains(lastDay))
        return;
    // The credentials of a world seeded elsewhere are known there alone.
    if (seededElsewhere)
        m_accounts->issueUnknownCredentials();
    seeded.insert(lastDay, m_world->image());
    if (!seededElsewhere && !sharedFile.isEmpty() && QDir().mkpath(shared)) {
        // Written whole under another name and then renamed, so that no process reads half of it.
        QSaveFile file(sharedFile);
        if (file.open(QIODevice::WriteOnly) && file.write(seeded.value(lastDay)) == seeded.value(lastDay).size())
            file.commit();
    }
}

void DevServer::install() {
    const InstalledRoutes routes = installRoutes(*this, *m_world);
    m_accounts = routes.accounts;
    m_books = routes.books;
    // A world kept the day before meets the day's net values missing: made, with what the routes read off them, and
    // written before the server answers, the day's first request costs what it costs on a day made ahead.
    m_world->dayAhead().makeDue();
    m_world->keepUp();
}

void DevServer::beforeTurn(const QString &, const Request &request) {
    const QString userId = request.params.value(QStringLiteral("userId"));
    const QString auth = request.params.value(QStringLiteral("userAuthStr"));
    if (userId.isEmpty() || auth.isEmpty())
        return;
    std::shared_lock replacing(m_replacing);
    if (m_books)
        m_books->keepAhead(userId, auth);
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

// The reply kept for a key, handing out the credential its account holds now where the first reply handed one out.
DevHttp::Reply DevServer::replay(const DevRequestKeys::Kept &kept) {
    Reply reply{kept.reply.status, kept.reply.body, kept.reply.contentType, 0, {}};
    QJsonObject envelope = QJsonDocument::fromJson(reply.body).object();
    QJsonObject data = envelope.value(QLatin1String("data")).toObject();
    QJsonObject result = data.value(QLatin1String("result")).toObject();
    const DevAccounts::Account *account = m_accounts->byUserId(kept.account);
    if (!account || !result.contains(QLatin1String("userAuthStr")))
        return reply;
    result.insert(QStringLiteral("userAuthStr"), account->credential.text());
    data.insert(QStringLiteral("result"), result);
    envelope.insert(QStringLiteral("data"), data);
    reply.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    return reply;
}

DevHttp::Reply DevServer::run(const QString &path, const Handler &handler, const Request &request) {
    m_world->keepUp();
    if (const std::optional<Reply> refusal = FieldLimits::refusal(path, request))
        return *refusal;
    // Only a change is made once per key: a read that sets something up as it goes, such as an account's first
    // profile, keeps no reply under one.
    const QString key = request.params.value(RequestKeyField);
    if (key.isEmpty() || !isChange(path))
        return held(handler, request);
    Request asked = request;
    asked.path = path;
    asked.params.remove(RequestKeyField);
    const QString digest = digestOf(asked);
    // The routes' turn makes a second request with the key wait for the first. The same request again, whoever
    // sends it, carries the credential the first did, so it is the account's own.
    if (const std::optional<DevRequestKeys::Kept> kept = DevRequestKeys::kept(*m_world, key))
        return kept->request == digest ? replay(*kept) : keyOfAnotherRequest();
    const DevAccounts::Account *signedIn = SignedIn::account(*m_accounts, request);
    if (!signedIn)
        return held(handler, request);
    const QString account = signedIn->user.value(QStringLiteral("userId")).toString();
    Reply reply;
    const bool done = m_world->transaction([&] {
        const qint64 before = m_world->changes();
        reply = held(handler, request);
        // A change is kept by its key with what it wrote; one refused is answered afresh, though it may have
        // written the wrong try it was refused for.
        if (m_world->changes() != before && !refused(reply))
            DevRequestKeys::keep(*m_world, key, account, digest, {reply.status, reply.contentType, reply.body});
    });
    return done ? reply : changeFailed();
}
