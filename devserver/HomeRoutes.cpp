/*
 * Answers the home page and the two searches by taking fixture replies and overwriting the fields
 * that must agree with the world, such as fund names, rises, expert counts and watch marks. The
 * fixtures decide which funds, experts and hits can appear and in what order, while the home
 * page's posts come from the feeds. In the searches, hits are filled before they are filtered, so
 * the query is compared with the names the reply shows and not with those stored in the fixture.
 */
#include "devserver/HomeRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevCatalogue.h"
#include "devserver/DevFeeds.h"
#include "devserver/DevPeople.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"
#include "devserver/FundHistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fixtures name pictures on the default web port; a server on another port serves them itself.
const QByteArray DefaultWebHost = "http://127.0.0.1:8081/";

// Works on the raw bytes of the body, so an address is moved whichever field holds it; one written
// with escaped slashes would not match. The reply is taken by value, which leaves the caller's
// copy as it was. With web port 9000, a picture named under port 8081 comes out under port 9000
// with the same path.
DevServer::Reply onOwnWebPort(const DevServer &server, DevServer::Reply reply) {
    const QByteArray ownHost = QByteArray("http://127.0.0.1:") + QByteArray::number(server.webPort()) + QByteArray("/");
    reply.body.replace(DefaultWebHost, ownHost);
    return reply;
}

// Asks for the fixture without parameters, so the query text plays no part in choosing it. A
// missing level yields an empty object or undefined value instead of an error, and the callers
// then see empty lists. The value is returned untyped because one search keeps an object here and
// the other an array.
QJsonValue fixtureResult(const DevServer &server, const QString &path) {
    const DevServer::Reply reply = onOwnWebPort(server, server.fixtureReply(path, {}));
    return QJsonDocument::fromJson(reply.body)
        .object()
        .value(QLatin1String("data"))
        .toObject()
        .value(QLatin1String("result"));
}

// A hit matches when one of its name, code or pinyin fields holds the text, letters in any case.
QJsonArray matching(const QJsonArray &hits, const QString &text, const QStringList &fields) {
    // An empty text is contained in every string, so an empty query keeps all hits. A field the
    // hit lacks reads as an empty string and can match only that empty query.
    QJsonArray found;
    for (const QJsonValue &hit : hits) {
        for (const QString &field : fields) {
            if (hit.toObject().value(field).toString().contains(text, Qt::CaseInsensitive)) {
                found.append(hit);
                // Stops at the first matching field, so a hit that matches by both name and pinyin
                // is listed once.
                break;
            }
        }
    }
    return found;
}

// The shown names and marks of search hits come from the world; the marks only for a signed-in viewer, who alone may
// learn them. A viewer the world cannot check keeps the fixture's marks.
class HitFiller {
public:
    // The world is kept by reference and must outlive the filler, while the viewer's id is copied.
    // An empty viewer stands for nobody signed in and leaves the marks untouched.
    HitFiller(const DevWorld &world, const QString &viewer)
        : m_world(world)
        , m_viewer(viewer) {}

    QJsonArray users(const QJsonArray &hits) const {
        return each(hits, [this](QJsonObject &hit) {
            const QString id = hit.value(QLatin1String("user_id")).toString();
            hit.insert(QStringLiteral("nickname"),
                       m_world.text(QStringLiteral("SELECT nickname FROM users WHERE id = ?"), {id}));
            if (!m_viewer.isEmpty())
                hit.insert(QStringLiteral("is_follow"), QString::number(DevPeople::relation(m_world, m_viewer, id)));
        });
    }

    QJsonArray funds(const QJsonArray &hits) const {
        return each(hits, [this](QJsonObject &hit) {
            const QString code = hit.value(QLatin1String("code")).toString();
            // A key the world's fund does not have gives an undefined value, and inserting an
            // undefined value into a QJsonObject removes that field. Such a hit can then no longer
            // be found by its name, only by the fields that still come from the fixture.
            const QJsonObject fund = DevCatalogue::fund(m_world, code);
            hit.insert(QStringLiteral("fund_name"), fund.value(QLatin1String("name")));
            hit.insert(QStringLiteral("fund_money_type"), fund.value(QLatin1String("money_type")));
            // Written only where the fixture already has the field, so hits without a manager do
            // not gain one.
            if (hit.contains(QLatin1String("manager_name")))
                hit.insert(QStringLiteral("manager_name"), fund.value(QLatin1String("managers")));
            // The watch lists tell their entries apart by type: "2" for a fund, and "1" for a
            // programme as in programmes() below.
            mark(hit, QStringLiteral("2"), code);
        });
    }

    QJsonArray programmes(const QJsonArray &hits) const {
        return each(hits, [this](QJsonObject &hit) {
            const QString id = hit.value(QLatin1String("programme_id")).toString();
            hit.insert(QStringLiteral("name"),
                       m_world.text(QStringLiteral("SELECT name FROM programmes WHERE id = ?"), {id}));
            mark(hit, QStringLiteral("1"), id);
        });
    }

private:
    // Array elements are read as copies, so each hit is changed outside the array and appended to
    // a new one. Order and number of hits stay as they were.
    static QJsonArray each(const QJsonArray &hits, const std::function<void(QJsonObject &)> &fill) {
        QJsonArray filled;
        for (const QJsonValue &value : hits) {
            QJsonObject hit = value.toObject();
            fill(hit);
            filled.append(hit);
        }
        return filled;
    }

    // Writes "0" as well as "1" for a signed-in viewer, since a mark left over from the fixture
    // would otherwise show as the viewer's own.
    void mark(QJsonObject &hit, const QString &type, const QString &code) const {
        if (!m_viewer.isEmpty())
            hit.insert(QStringLiteral("isAdd"), DevCatalogue::watches(m_world, m_viewer, type, code)
                                                    ? QStringLiteral("1")
                                                    : QStringLiteral("0"));
    }

    const DevWorld &m_world;
    QString m_viewer;
};

// The recommended funds' names, ids and rises over the period each names, as their pages and charts show them.
QJsonArray recommendedFunds(const DevWorld &world, const QJsonArray &funds) {
    // Maps the period label a fund carries to a number of months; 近三月, for example, gives 3.
    static const QHash<QString, int> months{{QStringLiteral("近一月"), 1},
                                            {QStringLiteral("近三月"), 3},
                                            {QStringLiteral("近六月"), 6},
                                            {QStringLiteral("近一年"), 12}};
    QJsonArray shown;
    for (const QJsonValue &value : funds) {
        QJsonObject fund = value.toObject();
        const QString code = fund.value(QLatin1String("fundCode")).toString();
        const QJsonObject known = DevCatalogue::fund(world, code);
        // A fund the world does not know keeps all its fixture fields and is still shown.
        if (!known.isEmpty()) {
            fund.insert(QStringLiteral("fundName"), known.value(QLatin1String("name")));
            fund.insert(QStringLiteral("fid"), code);
            // The lookup gives 0 for a label missing from the table, and the fixture's rise then
            // stays.
            const int period = months.value(fund.value(QLatin1String("riseName")).toString());
            if (period)
                fund.insert(QStringLiteral("riseNum"), FundHistory(world, code).rise(period));
        }
        shown.append(fund);
    }
    return shown;
}

// The experts' fans and posts as their pages count them.
QJsonArray countedExperts(const DevWorld &world, const QJsonArray &experts) {
    QJsonArray shown;
    for (const QJsonValue &value : experts) {
        QJsonObject expert = value.toObject();
        const QJsonObject counts = DevPeople::counts(world, expert.value(QLatin1String("userId")).toString());
        // An expert without counts in the world keeps the fixture's numbers.
        if (!counts.isEmpty()) {
            expert.insert(QStringLiteral("fansCnt"), counts.value(QLatin1String("fansCnt")));
            // The two sides name this count differently: "publicCnt" in the world's counts becomes
            // "publishCnt" in the reply.
            expert.insert(QStringLiteral("publishCnt"), counts.value(QLatin1String("publicCnt")));
        }
        shown.append(expert);
    }
    return shown;
}

constexpr int HomePosts = 4;

// Shared by both searches so that a text is judged by the same fields in each. The pinyin and
// notion fields are not written by HitFiller, so they hold what the fixture says.
const QStringList FundFields{QStringLiteral("fund_name"), QStringLiteral("code"), QStringLiteral("fund_name_pinyin"),
                             QStringLiteral("notion")};

} // namespace

void installHomeRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    // The handler's copy of this pointer keeps the feeds alive after the function returns.
    const auto feeds = std::make_shared<DevFeeds>(server.world(), server);
    server.route(QStringLiteral("Index/index"), [&server, accounts, feeds](const DevServer::Request &request) {
        const DevServer::Reply fixture = onOwnWebPort(server, server.fixtureReply(request.path, request.params));
        QJsonObject envelope = QJsonDocument::fromJson(fixture.body).object();
        QJsonObject data = envelope.value(QLatin1String("data")).toObject();
        QJsonObject result = data.value(QLatin1String("result")).toObject();
        result.insert(QStringLiteral("recommendFund"),
                      recommendedFunds(server.world(), result.value(QLatin1String("recommendFund")).toArray()));
        result.insert(QStringLiteral("daren"),
                      countedExperts(server.world(), result.value(QLatin1String("daren")).toArray()));
        // The community's latest posts, as the timeline shows them to the viewer.
        const QString viewer =
            accounts->authorised(request) ? request.params.value(QStringLiteral("userId")) : QString();
        QJsonArray posts;
        for (const QJsonObject &post : feeds->latest(HomePosts, viewer))
            posts.append(post);
        result.insert(QStringLiteral("feed"), posts);
        // The JSON objects above are copies, so the changes reach the reply only by putting each
        // level back, from the inside out. The envelope's other fields pass through unchanged.
        data.insert(QStringLiteral("result"), result);
        envelope.insert(QStringLiteral("data"), data);
        return DevServer::Reply::json(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    });
    server.route(QStringLiteral("search/index"), [&server, accounts](const DevServer::Request &request) {
        // A query of blanks only becomes empty here and so lists every hit.
        const QString text = request.params.value(QStringLiteral("text")).trimmed();
        const DevAccounts::Account *viewer = accounts->authorised(request);
        const HitFiller filler(server.world(),
                               viewer ? viewer->user.value(QStringLiteral("userId")).toString() : QString());
        // The result is an object with one list per kind of hit, and each list is filled and
        // filtered on its own.
        const QJsonObject all = fixtureResult(server, request.path).toObject();
        const QJsonObject result{
            {QStringLiteral("data_user"), matching(filler.users(all.value(QLatin1String("data_user")).toArray()), text,
                                                   {QStringLiteral("nickname")})},
            {QStringLiteral("data_fund"),
             matching(filler.funds(all.value(QLatin1String("data_fund")).toArray()), text, FundFields)},
            {QStringLiteral("data_programme"),
             matching(filler.programmes(all.value(QLatin1String("data_programme")).toArray()), text,
                      {QStringLiteral("name"), QStringLiteral("name_pinyin"), QStringLiteral("descriptions")})}};
        return DevServer::Reply::success(result);
    });
    server.route(QStringLiteral("search/Fund"), [&server](const DevServer::Request &request) {
        const QString text = request.params.value(QStringLiteral("text")).trimmed();
        // No viewer is given, so the hits keep whatever marks the fixture has, even for a
        // signed-in user.
        const HitFiller filler(server.world(), QString());
        return DevServer::Reply::success(
            matching(filler.funds(fixtureResult(server, request.path).toArray()), text, FundFields));
    });
}
