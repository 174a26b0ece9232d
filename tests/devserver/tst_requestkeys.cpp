#include "devserver/app/DevServer.h"
#include "devserver/world/DevRequestKeys.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonObject>

#include <memory>
#include <thread>

using WorldReading::rowCounts;

// A change that carries a request key is made once per key: the same request with the key again, also while the
// first is being answered, gets the first reply and changes nothing; another request with the key is refused; only
// changes are kept, a day by the world's clock and a bounded number of them.
class tst_RequestKeys : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    static inline const QString Key = QStringLiteral("0123456789abcdef0123456789abcdef");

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
        fields.insert(DevServer::RequestKeyField, Key);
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

    // A key seen with one request is refused with any other, as payment APIs refuse it: another amount, fund, text,
    // path or account is another request, and it is answered with a refusal that writes nothing. The first request
    // with the key still gets its reply.
    void aKeyWithAnotherRequestIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("first");
        QTest::addColumn<QString>("secondPath");
        QTest::addColumn<Params>("second");
        // Who sends the second: the account itself, the other account, or someone with the account's id and a forged
        // credential.
        QTest::addColumn<QString>("sender");
        const Params buy{{"fundCode", "960005"}, {"price", "1000.00"}, {"payType", "1"}, {"password", "135790"}};
        Params more = buy;
        more.insert("price", "5000.00");
        Params otherFund = buy;
        otherFund.insert("fundCode", "960004");
        const Params comment{{"feedId", "50000"}, {"content", "先说一句"}};
        Params otherText = comment;
        otherText.insert("content", "换一句话");
        const Params post{{"title", ""}, {"content", "一样的话"}};
        QTest::newRow("another amount") << "fundInfo/userBuyFund" << buy << "fundInfo/userBuyFund" << more << "me";
        QTest::newRow("another fund") << "fundInfo/userBuyFund" << buy << "fundInfo/userBuyFund" << otherFund << "me";
        QTest::newRow("another text") << "feed/comment" << comment << "feed/comment" << otherText << "me";
        QTest::newRow("another path") << "feed/comment" << comment << "feed/publish" << post << "me";
        QTest::newRow("another account") << "feed/publish" << post << "feed/publish" << post << "other";
        QTest::newRow("a forged credential") << "feed/publish" << post << "feed/publish" << post << "forger";
    }
    void aKeyWithAnotherRequestIsRefused() {
        QFETCH(QString, path);
        QFETCH(Params, first);
        QFETCH(QString, secondPath);
        QFETCH(Params, second);
        QFETCH(QString, sender);
        first.insert(DevServer::RequestKeyField, Key);
        second.insert(DevServer::RequestKeyField, Key);
        const QJsonObject firstReply = m_me->reply(QStringLiteral("POST"), path, first);
        QCOMPARE(firstReply.value("code").toString(), QString("100"));
        const WorldSession other = WorldSession::signIn(*m_server, QStringLiteral("13800138001"));
        const WorldSession forger{*m_server, m_me->userId, QStringLiteral("not-the-auth")};
        const QMap<QString, QString> before = rowCounts(m_server->world());

        const WorldSession &asker = sender == QLatin1String("other")    ? other
                                    : sender == QLatin1String("forger") ? forger
                                                                        : *m_me;
        const QJsonObject refused = asker.reply(QStringLiteral("POST"), secondPath, second);
        QCOMPARE(refused.value("code").toString() + u' ' + refused.value("message").toString(),
                 QString("-1 该请求标识已用于另一请求，请重新操作"));
        QVERIFY(!refused.contains("data"));
        QCOMPARE(rowCounts(m_server->world()), before);
        QCOMPARE(m_me->reply(QStringLiteral("POST"), path, first), firstReply);
        QCOMPARE(rowCounts(m_server->world()), before);
    }

    // Only a change is kept by its key: a read, or a change refused, is answered afresh and leaves no key behind.
    void readsAndRefusalsKeepNoKey_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("fields");
        QTest::newRow("the user's feed") << "feed/selfFeed" << Params{{"page", "1"}};
        QTest::newRow("the cash") << "money/GetWithdrawData" << Params{};
        QTest::newRow("a fund page") << "fund/getFundInfo" << Params{{"fCode", "960005"}};
        QTest::newRow("a buy with a wrong trade password")
            << "fundInfo/userBuyFund"
            << Params{{"fundCode", "960005"}, {"price", "1000.00"}, {"payType", "1"}, {"password", "000000"}};
    }
    void readsAndRefusalsKeepNoKey() {
        QFETCH(QString, path);
        QFETCH(Params, fields);
        fields.insert(DevServer::RequestKeyField, Key);
        const QMap<QString, QString> before = rowCounts(m_server->world());
        for (int n = 0; n < 3; ++n)
            QVERIFY(!m_me->reply(QStringLiteral("POST"), path, fields).isEmpty());
        QCOMPARE(rowCounts(m_server->world()), before);
        // The key is still free for the change it was made for.
        QCOMPARE(m_me->post(QStringLiteral("feed/publish"),
                            {{"title", ""}, {"content", "一样的话"}, {DevServer::RequestKeyField, Key}}),
                 QString("100 发布成功"));
    }

    // An account's first profile sets up what it is read from, its books and its simulated account: a read all the
    // same, which keeps no key and none of the identity and card numbers it answers with.
    void aFirstReadThatSetsUpKeepsNoKey() {
        const WorldSession fresh = WorldSession::signIn(*m_server, QStringLiteral("13800138001"));
        for (const WorldSession *first : {static_cast<const WorldSession *>(m_me.get()), &fresh}) {
            const QMap<QString, QString> before = rowCounts(m_server->world());
            const QJsonObject read = first->reply(QStringLiteral("GET"), QStringLiteral("account/userInfo"),
                                                  {{DevServer::RequestKeyField, Key}});
            QCOMPARE(read.value("code").toString(), QString("100"));
            QVERIFY(rowCounts(m_server->world()) != before);
            QCOMPARE(rows("request_keys"), 0);
        }
    }

    // A key is at most as long as the app makes one; a longer one is refused before anything is done.
    void aKeyLongerThanAKeyIsRefused() {
        const QMap<QString, QString> before = rowCounts(m_server->world());
        const QJsonObject refused =
            m_me->reply(QStringLiteral("POST"), QStringLiteral("feed/publish"),
                        {{"title", ""}, {"content", "一样的话"}, {DevServer::RequestKeyField, Key + u'0'}});
        QCOMPARE(refused.value("code").toString() + u' ' + refused.value("message").toString(),
                 QString("-1 请求标识无效"));
        QCOMPARE(rowCounts(m_server->world()), before);
    }

    // The key table stays bounded however many changes an account makes: its newest keys, and none older than a day.
    void theKeysKeptAreBounded() {
        const auto change = [this](int n) {
            return m_me->post(QStringLiteral("account/changeSign"),
                              {{"sign", QString::number(n)}, {DevServer::RequestKeyField, QString::number(n)}});
        };
        const int made = DevRequestKeys::MaxPerAccount + 20;
        for (int n = 0; n < made; ++n)
            QCOMPARE(change(n), QString("100 "));
        QCOMPARE(rows("request_keys"), DevRequestKeys::MaxPerAccount);
        // The newest are the ones kept: the last key is still the same change, the first is free again.
        const QString kept = m_server->world().text("SELECT count(*) FROM request_keys WHERE request_key IN ('0', ?)",
                                                    {QString::number(made - 1)});
        QCOMPARE(kept, QString("1"));

        m_server->world().advance(DevRequestKeys::KeptFor);
        QCOMPARE(change(made), QString("100 "));
        QCOMPARE(rows("request_keys"), 1);
    }

    // A lost reply to a password change, asked again with the same request and so the old credential, hands out the
    // credential the account holds now; the world keeps none in the clear.
    void aRepeatedPasswordChangeHandsOutTheNewCredential() {
        const Params change{{"pwd", "abc12345"}, {"new_pwd", "ab246810"}, {DevServer::RequestKeyField, Key}};
        const QJsonObject first = m_me->reply(QStringLiteral("POST"), QStringLiteral("account/changePwd"), change);
        const QString credential =
            first.value("data").toObject().value("result").toObject().value("userAuthStr").toString();
        QVERIFY(!credential.isEmpty());
        QVERIFY(credential != m_me->auth);
        QCOMPARE(m_me->reply(QStringLiteral("POST"), QStringLiteral("account/changePwd"), change), first);
        QVERIFY(!m_server->world().text("SELECT group_concat(body) FROM request_keys").contains(credential));
        const WorldSession now{*m_server, m_me->userId, credential};
        QCOMPARE(now.reply(QStringLiteral("GET"), QStringLiteral("account/userInfo")).value("code").toString(),
                 QString("100"));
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
    int rows(const QString &table) const { return WorldReading::rowsOf(m_server->world(), table); }
    static QString fid(const QJsonObject &reply) {
        return reply.value("data").toObject().value("result").toObject().value("fid").toString();
    }

    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<WorldSession> m_me;
};

ORBELUNE_TEST_MAIN(tst_RequestKeys)
#include "tst_requestkeys.moc"
