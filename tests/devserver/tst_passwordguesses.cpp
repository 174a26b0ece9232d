#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWeChat.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/NumberGuesses.h"
#include "devserver/world/PasswordGuesses.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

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
        if (name == QLatin1String("card"))
            return {QStringLiteral("account/ForgetTradePwd"),
                    {{QStringLiteral("id_number"), QStringLiteral("330106199001011234")},
                     {QStringLiteral("new_pwd"), QStringLiteral("246810")}},
                    QStringLiteral("card_no"),
                    QStringLiteral("6217000010001234567"),
                    QStringLiteral("100 密码已重置"),
                    QStringLiteral("201 证件号或银行卡号与绑定信息不符"),
                    QStringLiteral("201 验证错误次数过多，请%1分钟后再试")};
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

    // Every request that checks a password, or a proof that sets it anew, counts its wrong ones towards that
    // password's bound, whichever path it takes.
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
        QTest::newRow("resetting the trade password by the card")
            << "account/ForgetTradePwd" << Params{{"id_number", "330106199001011234"}, {"new_pwd", "246810"}}
            << "card_no"
            << "trade";
        QTest::newRow("resetting the sign-in password by SMS")
            << "account/forgetPwd" << Params{{"user_mobile", "13800138000"}, {"new_pwd", "ab246810"}} << "code"
            << "sign-in";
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

    // What else proves the owner on the way to a secret (an SMS code, the card's whole number, a binding's code) is
    // bounded as a password is: after a few wrong ones in a row, even the right one waits, unchecked, so an SMS code
    // sent stays unused and nothing is written; once the wait is over by the world's clock, the right one is taken. A
    // number that no account holds yet is counted by the number.
    void everyProofIsBoundedAsAPasswordIs_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("asker");
        QTest::addColumn<Params>("fields");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrongReply");
        QTest::addColumn<QString>("waitReply");
        QTest::addColumn<QString>("rightReply");
        const QString code = DevAccounts::DevelopmentSmsCode;
        QTest::newRow("the trade password's reset")
            << "account/ForgetTradePwd"
            << "13800138000" << Params{{"id_number", "330106199001011234"}, {"new_pwd", "246810"}} << "card_no"
            << "6217000010001234567"
            << "201 证件号或银行卡号与绑定信息不符"
            << "201 验证错误次数过多，请1分钟后再试"
            << "100 密码已重置";
        QTest::newRow("the sign-in password's reset")
            << "account/forgetPwd" << QString() << Params{{"user_mobile", "13800138000"}, {"new_pwd", "ab246810"}}
            << "code" << code << "102 验证码错误"
            << "102 验证错误次数过多，请1分钟后再试"
            << "100 ";
        QTest::newRow("a sign-up") << "account/register" << QString()
                                   << Params{{"user_mobile", "13912345678"}, {"pwd", "ab246810"}} << "code" << code
                                   << "102 验证码错误"
                                   << "102 验证码错误次数过多，请1分钟后再试"
                                   << "100 ";
        QTest::newRow("a number bound to a WeChat account")
            << "account/WxRegisterStep3"
            << "WeChat" << Params{{"user_mobile", "13912345678"}, {"pwd", "ab246810"}, {"nickname", "小岚"}} << "code"
            << code << "102 验证码错误"
            << "102 验证码错误次数过多，请1分钟后再试"
            << "100 ";
        QTest::newRow("a card bound") << "account/BandCard"
                                      << "13800138001" << WorldSession::newAccountsCard("246810") << "verifyCode"
                                      << "246810"
                                      << "201 验证码错误"
                                      << "201 验证码错误次数过多，请1分钟后再试"
                                      << "100 实名认证成功";
    }

    void everyProofIsBoundedAsAPasswordIs() {
        QFETCH(QString, path);
        QFETCH(QString, asker);
        QFETCH(Params, fields);
        QFETCH(QString, key);
        QFETCH(QString, right);
        QFETCH(QString, wrongReply);
        QFETCH(QString, waitReply);
        QFETCH(QString, rightReply);
        const WorldSession me = asker == QLatin1String("WeChat") ? weChatNewcomer()
                                : asker.isEmpty()                ? WorldSession{m_server, {}, {}}
                                                                 : WorldSession::signIn(m_server, asker);
        if (key == QLatin1String("code")) {
            const bool reset = path == QLatin1String("account/forgetPwd");
            QCOMPARE(
                ask(me,
                    reset ? QStringLiteral("account/GetCodeForForget") : QStringLiteral("account/GetCodeForRegister"),
                    {{QStringLiteral("user_mobile"), fields.value(QStringLiteral("user_mobile"))}}, Owner),
                QStringLiteral("100 验证码已发送"));
        }
        const auto tryWith = [&](const QString &proof) {
            Params sent = fields;
            sent.insert(key, proof);
            return ask(me, path, sent, Owner);
        };
        for (int i = 0; i < PasswordGuesses::FromSource; ++i)
            QCOMPARE(tryWith(QStringLiteral("000000")), wrongReply);
        const QMap<QString, QString> before = rowCounts(m_server.world());
        QCOMPARE(tryWith(right), waitReply);
        m_server.world().advance(PasswordGuesses::FirstWait - 1);
        QCOMPARE(tryWith(right), waitReply);
        QCOMPARE(rowCounts(m_server.world()), before);

        m_server.world().advance(1);
        const QString taken = tryWith(right);
        QVERIFY2(taken.startsWith(rightReply), qPrintable(taken));
    }

    // The reset and the trade password guard one secret and share one bound, whichever of them the wrong ones came
    // by: after wrong trade passwords the reset waits too, and the right card ends the count.
    void wrongTradePasswordsHoldTheResetToo() {
        const Secret trade = secret(QStringLiteral("trade"));
        const WorldSession me = WorldSession::signIn(m_server);
        for (int i = 0; i < PasswordGuesses::FromSource; ++i)
            QCOMPARE(attempt(me, trade, QStringLiteral("000000")), trade.wrongReply);
        const Params reset{{QStringLiteral("id_number"), QStringLiteral("330106199001011234")},
                           {QStringLiteral("card_no"), QStringLiteral("6217000010001234567")},
                           {QStringLiteral("new_pwd"), QStringLiteral("246810")}};
        QCOMPARE(ask(me, QStringLiteral("account/ForgetTradePwd"), reset, Owner),
                 QStringLiteral("201 验证错误次数过多，请1分钟后再试"));
        m_server.world().advance(PasswordGuesses::FirstWait);
        QCOMPARE(ask(me, QStringLiteral("account/ForgetTradePwd"), reset, Owner), QStringLiteral("100 密码已重置"));
    }

    // The wrong tries that count against an account are kept with it: however many numbers nobody holds are tried
    // meanwhile, from whatever address, once many sources together made every source wait, a new source's guess is
    // not checked, nor the owner's, until the wait is over.
    void aFloodOfOtherNumbersForgetsNoAccountsGuesses_data() {
        addSecrets();
        QTest::newRow("the trade password's reset by the card") << "card";
    }

    void aFloodOfOtherNumbersForgetsNoAccountsGuesses() {
        QFETCH(QString, name);
        const Secret tried = secret(name);
        const WorldSession me = WorldSession::signIn(m_server);
        me.result(QStringLiteral("money/GetWithdrawData"));
        for (int source = 0; source < PasswordGuesses::FromAll / PasswordGuesses::FromSource; ++source) {
            for (int i = 0; i < PasswordGuesses::FromSource; ++i)
                QCOMPARE(attempt(me, tried, QStringLiteral("000000"), QStringLiteral("127.0.1.%1").arg(source)),
                         tried.wrongReply);
        }
        QCOMPARE(attempt(me, tried, tried.right, QStringLiteral("127.0.2.1")), waiting(tried, 1));
        const WorldSession stranger{m_server, {}, {}};
        for (int n = 0; n < NumberGuesses::MostCounted + 100; ++n) {
            const Params signUp{
                {QStringLiteral("user_mobile"), QStringLiteral("139%1").arg(n, 8, 10, QLatin1Char('0'))},
                {QStringLiteral("pwd"), QStringLiteral("ab246810")},
                {QStringLiteral("code"), QStringLiteral("000000")}};
            QCOMPARE(ask(stranger, QStringLiteral("account/register"), signUp, QStringLiteral("127.0.3.1")),
                     QStringLiteral("102 验证码错误"));
        }
        QCOMPARE(attempt(me, tried, QStringLiteral("000000"), QStringLiteral("127.0.2.2")), waiting(tried, 1));
        QCOMPARE(attempt(me, tried, tried.right), waiting(tried, 1));
        m_server.world().advance(PasswordGuesses::FirstWait);
        QVERIFY(attempt(me, tried, tried.right).startsWith(tried.rightReply));
    }

    // A kept world keeps the wrong tries with its accounts: a restart of the server ends no wait.
    void aWaitOutlastsARestart() {
        QTemporaryDir folder;
        const Secret tried = secret(QStringLiteral("sign-in"));
        const qint64 now = shanghai("2026-12-14 10:00");
        {
            DevServer server(QStringLiteral(":/fixtures"), folder.path(), now);
            for (int i = 0; i < PasswordGuesses::FromSource; ++i)
                QCOMPARE(attempt({server, {}, {}}, tried, QStringLiteral("000000")), tried.wrongReply);
        }
        DevServer again(QStringLiteral(":/fixtures"), folder.path(), now);
        QCOMPARE(attempt({again, {}, {}}, tried, tried.right), waiting(tried, 1));
        again.world().advance(PasswordGuesses::FirstWait);
        QVERIFY(attempt({again, {}, {}}, tried, tried.right).startsWith(tried.rightReply));
    }

private:
    // A WeChat user met for the first time, signed in with the account that made, which holds no number yet.
    WorldSession weChatNewcomer() {
        const DevWeChat::Credential weChat = DevWeChat::authoriseNewUser();
        const QJsonObject user =
            WorldSession::resultOf(
                m_server, QStringLiteral("POST"), QStringLiteral("account/loginWx"),
                {{QStringLiteral("access_token"), weChat.token}, {QStringLiteral("open_id"), weChat.openId}})
                .toObject();
        return {m_server, field(user, "user_id"), field(user, "userAuthStr")};
    }

    DevServer m_server;
};

ORBELUNE_TEST_MAIN(tst_PasswordGuesses)
#include "tst_passwordguesses.moc"
