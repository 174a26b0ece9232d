#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"

#include <QJsonObject>

#include <memory>
#include <thread>

// A state change that carries a request key is made once per key and account: the key sent again, also while its
// first request is being answered, gets the first reply and changes nothing; another account's key is not the same
// key; a day later by the world's clock the key is gone.
class tst_RequestKeys : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

private Q_SLOTS:
    void init() {
        m_server = std::make_unique<DevServer>();
        m_server->startOver(1797296400);
        m_me = std::make_unique<WorldSession>(WorldSession::signIn(*m_server));
        // The ready account's books are written out at their first reading, before any count.
        m_me->result(QStringLiteral("money/GetWithdrawData"));
    }

    void aRepeatedKeyGetsTheFirstReplyAndChangesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("fields");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("atOnce");
        const Params post{{"title", ""}, {"content", "一样的话"}};
        const Params buy{{"fundCode", "960005"}, {"price", "1000.00"}, {"payType", "1"}, {"password", "135790"}};
        const Params follow{{"vuserId", "2001"}, {"price", "1000.00"}, {"payType", "1"}, {"password", "135790"}};
        for (const bool atOnce : {false, true}) {
            const char *when = atOnce ? "at once" : "one after the other";
            QTest::addRow("a post, %s", when) << "feed/publish" << post << "feeds" << atOnce;
            QTest::addRow("a buy, %s", when) << "fundInfo/userBuyFund" << buy << "ledger_orders" << atOnce;
            QTest::addRow("a follow-buy, %s", when) << "fundinfo/buyFundGroup" << follow << "follow_buys" << atOnce;
        }
    }
    void aRepeatedKeyGetsTheFirstReplyAndChangesNothing() {
        QFETCH(QString, path);
        QFETCH(Params, fields);
        QFETCH(QString, table);
        QFETCH(bool, atOnce);
        const int before = rows(table);
        fields.insert(DevServer::RequestKeyField, QStringLiteral("0123456789abcdef0123456789abcdef"));
        QJsonObject first;
        QJsonObject second;
        if (atOnce) {
            std::thread one([&] { first = m_me->reply(QStringLiteral("POST"), path, fields); });
            std::thread two([&] { second = m_me->reply(QStringLiteral("POST"), path, fields); });
            one.join();
            two.join();
        } else {
            first = m_me->reply(QStringLiteral("POST"), path, fields);
            second = m_me->reply(QStringLiteral("POST"), path, fields);
        }
        QCOMPARE(first.value("code").toString(), QString("100"));
        QCOMPARE(second, first);
        QCOMPARE(rows(table) - before, 1);

        // Another key is another change.
        fields.insert(DevServer::RequestKeyField, QStringLiteral("fedcba9876543210fedcba9876543210"));
        QCOMPARE(m_me->reply(QStringLiteral("POST"), path, fields).value("code").toString(), QString("100"));
        QCOMPARE(rows(table) - before, 2);
    }

    // The key of one account, sent by another or with a wrong auth string, is not answered with that account's reply.
    void aKeyIsTheAccountsOwn() {
        const Params post{{"title", ""}, {"content", "一样的话"}, {DevServer::RequestKeyField, "k1"}};
        const int before = rows("feeds");
        const QJsonObject mine = m_me->reply(QStringLiteral("POST"), QStringLiteral("feed/publish"), post);
        const WorldSession other = WorldSession::signIn(*m_server, QStringLiteral("13800138001"));
        const QJsonObject theirs = other.reply(QStringLiteral("POST"), QStringLiteral("feed/publish"), post);
        QCOMPARE(theirs.value("code").toString(), QString("100"));
        QVERIFY(fid(theirs) != fid(mine));
        const WorldSession forger{*m_server, m_me->userId, QStringLiteral("not-the-auth")};
        const QJsonObject forged = forger.reply(QStringLiteral("POST"), QStringLiteral("feed/publish"), post);
        QVERIFY(forged.value("code").toString() != QLatin1String("100"));
        QVERIFY(!forged.contains("data"));
        QCOMPARE(rows("feeds") - before, 2);
    }

    void aKeyIsKeptADay_data() {
        QTest::addColumn<qint64>("later");
        QTest::addColumn<int>("made");
        QTest::newRow("a second less than a day later") << qint64(86399) << 1;
        QTest::newRow("a day later") << qint64(86400) << 2;
    }
    void aKeyIsKeptADay() {
        QFETCH(qint64, later);
        QFETCH(int, made);
        const Params post{{"title", ""}, {"content", "一样的话"}, {DevServer::RequestKeyField, "k1"}};
        const int before = rows("feeds");
        QCOMPARE(m_me->post(QStringLiteral("feed/publish"), post), QString("100 发布成功"));
        m_server->world().advance(later);
        QCOMPARE(m_me->post(QStringLiteral("feed/publish"), post), QString("100 发布成功"));
        QCOMPARE(rows("feeds") - before, made);
    }

private:
    int rows(const QString &table) const {
        return m_server->world().text(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }
    static QString fid(const QJsonObject &reply) {
        return reply.value("data").toObject().value("result").toObject().value("fid").toString();
    }

    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<WorldSession> m_me;
};

ORBELUNE_TEST_MAIN(tst_RequestKeys)
#include "tst_requestkeys.moc"
