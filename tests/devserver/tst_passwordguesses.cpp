#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/PasswordGuesses.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using WorldReading::field;
using WorldReading::rowCounts;
using WorldReading::shanghai;

// Nobody tries one password after another: after a few wrong sign-in or trade passwords in a row a source waits, longer
// after each further wrong one up to a cap, by the world's clock; a try while it waits is refused unchecked and writes
// nothing, and the wait is said in words. The guesses of another source never hold the owner back; only many sources
// together make every source wait, and never for long.
class tst_PasswordGuesses : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    static inline const QString Owner = QStringLiteral("127.0.0.1");
    static inline const QString Other = QStringLiteral("127.0.0.9");

    // One secret and the request that tries it.
    struct Secret {
        QString path;
        Params fields;
        QString key;
        QString right;
        QString rightReply;
        QString wrongReply;
        QString waitReply;
    };

    static Secret secret(const QString &name) {
        if (name == QLatin1String("sign-in"))
            return {QStringLiteral("account/login"),
                    {{QStringLiteral("user_mobile"), QStringLiteral("13800138000")}},
                    QStringLiteral("pwd"),
                    QStringLiteral("abc12345"),
                    QStringLiteral("100 "),
                    QStringLiteral("106 手机号或密码错误"),
                    QStringLiteral("106 密码错误次数过多，请%1分钟后再试")};
        return {QStringLiteral("money/Withdraw"),
                {{QStringLiteral("withdrawMoney"), QStringLiteral("100.00")}},
                QStringLiteral("pwd"),
                QStringLiteral("135790"),
                QStringLiteral("100 提现成功"),
                QStringLiteral("201 交易密码错误"),
                QStringLiteral("201 交易密码错误次数过多，请%1分钟后再试")};
    }

    // "code message" of the request from `peer`, signed in as `me`.
    static QString ask(const WorldSession &me, const QString &path, Params params, const QString &peer) {
        params.insert(QStringLiteral("userId"), me.userId);
        params.insert(QStringLiteral("userAuthStr"), me.auth);
        const QJsonObject reply =
            QJsonDocument::fromJson(me.server.answer({QStringLiteral("POST"), path, params, {}, peer}).body).object();
        return field(reply, "code") + QLatin1Char(' ') + field(reply, "message");
    }

    static QString attempt(const WorldSession &me, const Secret &secret, const QString &password,
                           const QString &peer = Owner) {
        Params params = secret.fields;
        params.insert(secret.key, password);
        return ask(me, secret.path, params, peer);
    }

    static QString waiting(const Secret &secret, int minutes) { return secret.waitReply.arg(minutes); }

    static void addSecrets() {
        QTest::addColumn<QString>("name");
        QTest::newRow("sign-in password") << "sign-in";
        QTest::newRow("trade password") << "trade";
    }

private Q_SLOTS:
    void init() { m_server.startOver(shanghai("2026-12-14 10:00")); }

    void aWaitAfterWrongOnesInARowEndsByTheClock_data() { addSecrets(); }

    void aWaitAfterWrongOnesInARowEndsByTheClock() {
        QFETCH(QString, name);
        const Secret tried = secret(name);
        const WorldSession me = WorldSession::signIn(m_server);
        // The account's books are opened before anything is counted.
        me.result(QStringLiteral("money/GetWithdrawData"));
        for (int i = 0; i < PasswordGuesses::FromSource; ++i)
            QCOMPARE(attempt(me, tried, QStringLiteral("000000")), tried.wrongReply);
        const QMap<QString, QString> before = rowCounts(m_server.world());
        QCOMPARE(attempt(me, tried, tried.right), waiting(tried, 1));
        m_server.world().advance(PasswordGuesses::FirstWait - 1);
        QCOMPARE(attempt(me, tried, tried.right), waiting(tried, 1));
        QCOMPARE(rowCounts(m_server.world()), before);

        m_server.world().advance(1);
        QVERIFY(attempt(me, tried, tried.right).startsWith(tried.rightReply));
        // The right one ended the count: as many wrong ones again before another wait.
        for (int i = 0; i < PasswordGuesses::FromSource - 1; ++i)
            QCOMPARE(attempt(me, tried, QStringLiteral("000000")), tried.wrongReply);
        QVERIFY(attempt(me, tried, tried.right).startsWith(tried.rightReply));
    }

    void theWaitDoublesUpToItsCap_data() { addSecrets(); }

    void theWaitDoublesUpToItsCap() {
        QFETCH(QString, name);
        const Secret tried = secret(name);
        const WorldSession me = WorldSession::signIn(m_server);
        for (int i = 0; i < PasswordGuesses::FromSource; ++i)
            attempt(me, tried, QStringLiteral("000000"));
        QList<int> waits;
        for (int i = 0; i < 8; ++i) {
            static const QRegularExpression minutes(QStringLiteral("请(\\d+)分钟后再试$"));
            waits.append(minutes.match(attempt(me, tried, tried.right)).captured(1).toInt());
            m_server.world().advance(waits.last() * 60);
            QCOMPARE(attempt(me, tried, QStringLiteral("000000")), tried.wrongReply);
        }
        QCOMPARE(waits, (QList<int>{1, 2, 4, 8, 16, 30, 30, 30}));
        QCOMPARE(PasswordGuesses::LongestWait, 30 * 60);
        // However long the guessing went on, the owner is in once the last wait is over.
        m_server.world().advance(PasswordGuesses::LongestWait);
        QVERIFY(attempt(me, tried, tried.right).startsWith(tried.rightReply));
    }

    void anotherSourcesGuessesNeverHoldTheOwnerBack_data() { addSecrets(); }

    void anotherSourcesGuessesNeverHoldTheOwnerBack() {
        QFETCH(QString, name);
        const Secret tried = secret(name);
        const WorldSession me = WorldSession::signIn(m_server);
        // Another source guesses on through every wait it earns.
        for (int i = 0; i < 4 * PasswordGuesses::FromAll; ++i) {
            if (attempt(me, tried, QStringLiteral("000000"), Other) != tried.wrongReply)
                m_server.world().advance(PasswordGuesses::LongestWait);
        }
        QVERIFY(attempt(me, tried, tried.right).startsWith(tried.rightReply));
    }

    void manySourcesTogetherMakeEverySourceWait() {
        const Secret tried = secret(QStringLiteral("sign-in"));
        const WorldSession me = WorldSession::signIn(m_server);
        const int sources = PasswordGuesses::FromAll / PasswordGuesses::FromSource;
        for (int source = 0; source < sources; ++source) {
            for (int i = 0; i < PasswordGuesses::FromSource; ++i)
                attempt(me, tried, QStringLiteral("000000"), QStringLiteral("127.0.1.%1").arg(source));
        }
        QCOMPARE(attempt(me, tried, tried.right), waiting(tried, 1));
        m_server.world().advance(PasswordGuesses::FirstWait);
        QVERIFY(attempt(me, tried, tried.right).startsWith(tried.rightReply));
    }

    // Every request that checks a password counts its wrong ones towards that password's bound, whichever path it
    // takes.
    void everyPathThatChecksAPasswordCounts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("fields");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("changing the sign-in password")
            << "account/changePwd" << Params{{"new_pwd", "ab246810"}} << "pwd"
            << "sign-in";
        QTest::newRow("changing the trade password")
            << "account/changeTradePwd" << Params{{"new_pwd", "246810"}} << "pwd"
            << "trade";
        QTest::newRow("a buy") << "fundInfo/userBuyFund"
                               << Params{{"fundCode", "960004"}, {"price", "1000.00"}, {"payType", "2"}} << "password"
                               << "trade";
        QTest::newRow("a sale") << "fundInfo/redemptionFund" << Params{{"fundCode", "960004"}, {"share", "100.00"}}
                                << "password"
                                << "trade";
        QTest::newRow("a top-up") << "money/ReCharge" << Params{{"reChargeMoney", "1000.00"}} << "pwd"
                                  << "trade";
        QTest::newRow("a follow-buy") << "fundinfo/buyFundGroup"
                                      << Params{{"vuserId", "2001"}, {"price", "1000.00"}, {"payType", "2"}}
                                      << "password"
                                      << "trade";
    }

    void everyPathThatChecksAPasswordCounts() {
        QFETCH(QString, path);
        QFETCH(Params, fields);
        QFETCH(QString, key);
        QFETCH(QString, name);
        const WorldSession me = WorldSession::signIn(m_server);
        me.result(QStringLiteral("money/GetWithdrawData"));
        const QMap<QString, QString> before = rowCounts(m_server.world());
        fields.insert(key, QStringLiteral("000000"));
        for (int i = 0; i < PasswordGuesses::FromSource; ++i)
            QVERIFY(!ask(me, path, fields, Owner).startsWith(QLatin1String("100")));
        QCOMPARE(rowCounts(m_server.world()), before);
        const Secret tried = secret(name);
        QCOMPARE(attempt(me, tried, tried.right), waiting(tried, 1));
    }

private:
    DevServer m_server;
};

ORBELUNE_TEST_MAIN(tst_PasswordGuesses)
#include "tst_passwordguesses.moc"
