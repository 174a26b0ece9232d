#include "devserver/app/DevServer.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A list's pages past its end are empty, however far past: the largest page number a request may carry answers as
// the first page past the end does, on every path the server answers, so no page number wraps round to rows that
// are not there.
class tst_WorldPages : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    static constexpr qint64 Now = 1797296400;

    // What one user asks of `path` about another, on page `page` of 50 items.
    static QByteArray asked(const WorldSession &me, const QString &other, const QString &path, const QString &page) {
        Params params{{QStringLiteral("userId"), me.userId},  {QStringLiteral("userAuthStr"), me.auth},
                      {QStringLiteral("page"), page},         {QStringLiteral("Page"), page},
                      {QStringLiteral("pageSize"), "50"},     {QStringLiteral("pageNum"), "50"},
                      {QStringLiteral("fundCode"), "960004"}, {QStringLiteral("fCode"), "960004"},
                      {QStringLiteral("feedId"), "50001"},    {QStringLiteral("commentId"), "1"},
                      {QStringLiteral("type"), "0"},          {QStringLiteral("text"), QStringLiteral("澄岚")}};
        for (const char *key : {"tuserId", "vuserId", "fuserId", "auserId", "quser_id"})
            params.insert(QLatin1String(key), other);
        return me.server.answer({QStringLiteral("GET"), path, params, {}}).body;
    }

    // The items of every list in `body`'s result.
    static qsizetype items(const QJsonValue &value) {
        qsizetype count = 0;
        if (value.isArray()) {
            count += value.toArray().size();
            for (const QJsonValue &item : value.toArray())
                count += items(item);
        } else if (value.isObject()) {
            for (const QJsonValue &item : value.toObject())
                count += items(item);
        }
        return count;
    }

    static qsizetype itemsOf(const QByteArray &body) {
        return items(QJsonDocument::fromJson(body).object().value(QLatin1String("data")));
    }

private Q_SLOTS:
    void theLargestPageIsPastTheEndAsAnyOtherIs() {
        DevServer server;
        server.startOver(Now);
        const WorldSession me = WorldSession::signIn(server);
        const WorldSession other = WorldSession::signIn(server, QStringLiteral("13800138001"));
        QSet<QString> paged;
        // Reads only: a change is not taken by GET.
        for (const QString &path : server.apiPaths()) {
            const QByteArray pastTheEnd = asked(me, other.userId, path, QStringLiteral("1000"));
            const QByteArray largest = asked(me, other.userId, path, QStringLiteral("999999999"));
            QVERIFY2(largest == pastTheEnd && !largest.contains("null"), qPrintable(path));
            if (itemsOf(asked(me, other.userId, path, QStringLiteral("1"))) > itemsOf(largest))
                paged.insert(path);
        }
        // The paths whose first page holds items asked what they page by.
        for (const char *path :
             {"relate/followlist", "relate/fanslist", "message/list", "userqa/getlist", "fund/GetHisNet",
              "feed/selfFeed", "comment/getFeedByFundCode", "userAssets/getBuyOrderFund", "simulation/recordList",
              "programme/getProgrammeList", "userassets/getProAssets", "fundInfo/index", "article/index"})
            QVERIFY2(paged.contains(QLatin1String(path)), path);
    }
};

ORBELUNE_TEST_MAIN(tst_WorldPages)
#include "tst_worldpages.moc"
