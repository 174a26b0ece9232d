#include "devserver/app/DevServer.h"
#include "tests/support/JsonDifference.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The community's and people's replies, key by key, as the app reads them: posts with their quotes and trade cards,
// comments and their replies, experts, people, search hits and a programme, asked by the world's first account on a
// fixed clock. Whoever moves how the world or the routes make them sees here the first key whose value changed.
class tst_SocialWire : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    // Monday 14 December 2026, 10:00 in Shanghai.
    static constexpr qint64 Now = 1797213600;

    DevServer m_server{QStringLiteral(":/fixtures"), QString(), Now};
    QJsonObject m_expected;

private Q_SLOTS:
    void initTestCase() {
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/devserver/data/socialwire.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_expected = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(!m_expected.isEmpty());
    }

    void repliesKeepTheirKeysAndValues_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("params");
        const auto page = [](Params params) {
            params.insert(QStringLiteral("page"), QStringLiteral("1"));
            params.insert(QStringLiteral("pageSize"), QStringLiteral("10"));
            return params;
        };
        const auto row = [](const char *name, const char *path, const Params &params) {
            QTest::newRow(name) << QString::fromLatin1(path) << params;
        };
        row("timeline", "feed/selfFeed", page({}));
        row("author", "feed/getFeedByUserId", page({{QStringLiteral("tuserId"), QStringLiteral("30001")}}));
        row("viewpoints", "feed/getviewpoint", page({{QStringLiteral("tuserId"), QStringLiteral("2001")}}));
        row("fund", "comment/getFeedByFundCode", page({{QStringLiteral("fundCode"), QStringLiteral("000001")}}));
        row("detail", "feed/detail", {{QStringLiteral("feedId"), QStringLiteral("70001")}});
        row("critique", "comment/GetListByCommentId", page({{QStringLiteral("commentId"), QStringLiteral("90001")}}));
        row("rest", "feed/getRestOfSecondCommentList", {{QStringLiteral("feedId"), QStringLiteral("80001")}});
        row("experts", "Account/FundDaren", {});
        row("suggested", "account/GetDefaultFollow", {});
        row("followed", "relate/tafollowlist", page({{QStringLiteral("tuserId"), QStringLiteral("30001")}}));
        row("home", "Index/index", {});
        row("profile", "account/OtherUserInfo", {{QStringLiteral("destId"), QStringLiteral("30001")}});
        row("own profile", "account/userInfo", {});
        row("search", "search/index", {{QStringLiteral("text"), QStringLiteral("澄岚")}});
        row("fund search", "search/Fund", {{QStringLiteral("text"), QStringLiteral("00000")}});
        row("programme", "programme/getProgramme", {{QStringLiteral("programmeId"), QStringLiteral("1001")}});
        row("follow-buy", "account/buyOtherPlan", {{QStringLiteral("tuserId"), QStringLiteral("30001")}});
    }

    void repliesKeepTheirKeysAndValues() {
        QFETCH(QString, path);
        QFETCH(Params, params);
        const QJsonValue expected = m_expected.value(QLatin1String(QTest::currentDataTag()));
        QVERIFY(expected.isObject());
        const WorldSession me = WorldSession::signIn(m_server);
        const QString found = JsonDifference::first(expected, me.reply(QStringLiteral("GET"), path, params), path);
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

ORBELUNE_TEST_MAIN(tst_SocialWire)
#include "tst_socialwire.moc"
