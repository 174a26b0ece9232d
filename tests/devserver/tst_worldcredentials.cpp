#include "devserver/app/DevServer.h"
#include "devserver/routes/AccountWire.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCredential.h"
#include "devserver/world/DevWeChat.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WebPort.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>

using WorldReading::field;
using WorldReading::rowCounts;

// The credential of an account's signed-in requests is a random secret the server hands out at sign-in: nothing
// public derives it, no reply about one user carries another's, and a kept world holds only its hash, by which the
// users signed in before a restart stay signed in. The bound card's whole number and the identity number, which prove
// their owner, leave the world in no reply at all.
class tst_WorldCredentials : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    static constexpr qint64 Now = 1797296400;
    static inline const QString Ready = QStringLiteral("20001");
    // The card bound to the ready account.
    static constexpr const char *WholeCard = "6217000010001234567";
    // The identity number of the ready account.
    static constexpr const char *WholeIdentity = "330106199001011234";

    struct Call {
        QString method;
        QString path;
        Params params;
    };

    // What a signed-in user of the ready account may read and write: its cash, its profile with its card, another
    // user's simulated account (open to any signed-in user), and a withdrawal.
    static QMap<QString, Call> calls() {
        return {
            {QStringLiteral("reads the cash"), {QStringLiteral("GET"), QStringLiteral("money/GetWithdrawData"), {}}},
            {QStringLiteral("reads the profile"), {QStringLiteral("GET"), QStringLiteral("account/userInfo"), {}}},
            {QStringLiteral("reads a simulated account"),
             {QStringLiteral("GET"), QStringLiteral("simulation/index"), {{QStringLiteral("subject"), "20002"}}}},
            {QStringLiteral("withdraws"),
             {QStringLiteral("POST"),
              QStringLiteral("money/Withdraw"),
              {{QStringLiteral("withdrawMoney"), QStringLiteral("100.00")},
               {QStringLiteral("pwd"), QStringLiteral("135790")}}}}};
    }

    // The call as the account `userId` makes it with `auth`; "subject" names the user a page is about, who goes in
    // "userId" while the asker is known by the credential alone.
    static QJsonObject make(DevServer &server, const Call &call, const QString &userId, const QString &auth) {
        Params params = call.params;
        const QString subject = params.take(QStringLiteral("subject"));
        params.insert(QStringLiteral("userId"), subject.isEmpty() ? userId : subject);
        params.insert(QStringLiteral("userAuthStr"), auth);
        return QJsonDocument::fromJson(server.answer({call.method, call.path, params, {}}).body).object();
    }

    // Every byte a kept world wrote, its journal included.
    static QByteArray filesOf(const QString &folder) {
        QByteArray bytes;
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return bytes;
    }

    static QString codeAndMessage(const QJsonObject &reply) {
        return field(reply, "code") + QLatin1Char(' ') + field(reply, "message");
    }

    // A WeChat user the world meets for the first time, signed in through WeChat: an account without a number.
    static WorldSession weChatNewcomer(DevServer &server) {
        const DevWeChat::Credential weChat = DevWeChat::authoriseNewUser();
        const QJsonObject user =
            WorldSession::resultOf(
                server, QStringLiteral("POST"), QStringLiteral("account/loginWx"),
                {{QStringLiteral("access_token"), weChat.token}, {QStringLiteral("open_id"), weChat.openId}})
                .toObject();
        return {server, field(user, "user_id"), field(user, "userAuthStr")};
    }

    // Whether the pair reads the account's cash.
    static bool opens(DevServer &server, const QString &userId, const QString &auth) {
        return field(make(server, calls().value(QStringLiteral("reads the cash")), userId, auth), "code") ==
               QLatin1String("100");
    }

private Q_SLOTS:
    void aCredentialNotIssuedToTheAccountReadsAndWritesNothing_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("credential");
        const QStringList kinds{QStringLiteral("derived from the public id"), QStringLiteral("the other account's"),
                                QStringLiteral("its own changed in one digit"), QStringLiteral("none")};
        const QStringList names = calls().keys();
        for (const QString &name : names) {
            for (const QString &kind : kinds) {
                // Any signed-in user may read another's simulated account, with their own credential.
                if (name == QLatin1String("reads a simulated account") && kind == QLatin1String("the other account's"))
                    continue;
                QTest::addRow("%s with %s", qPrintable(name), qPrintable(kind)) << name << kind;
            }
        }
    }

    void aCredentialNotIssuedToTheAccountReadsAndWritesNothing() {
        QFETCH(QString, call);
        QFETCH(QString, credential);
        DevServer server;
        server.startOver(Now);
        const WorldSession me = WorldSession::signIn(server);
        const WorldSession other = WorldSession::signIn(server, QStringLiteral("13800138001"));
        // The ready account's books are written out at their first reading, before any count.
        QVERIFY(opens(server, Ready, me.auth));
        QString auth = me.auth;
        if (credential == QLatin1String("derived from the public id")) {
            const QByteArray id = "orbelune-dev-" + Ready.toLatin1();
            auth = QString::fromLatin1(QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex().left(24));
        } else if (credential == QLatin1String("the other account's"))
            auth = other.auth;
        else if (credential == QLatin1String("its own changed in one digit"))
            auth.back() = auth.back() == u'0' ? u'1' : u'0';
        else
            auth.clear();
        const QMap<QString, QString> before = rowCounts(server.world());

        const QJsonObject reply = make(server, calls().value(call), Ready, auth);
        QCOMPARE(field(reply, "code") + QLatin1Char(' ') + field(reply, "message"), QString("-1 请先登录"));
        QVERIFY(!reply.contains(QLatin1String("data")));
        QCOMPARE(rowCounts(server.world()), before);
    }

    void theIssuedCredentialOpensItsAccountOnly() {
        DevServer server;
        server.startOver(Now);
        const WorldSession me = WorldSession::signIn(server);
        const WorldSession other = WorldSession::signIn(server, QStringLiteral("13800138001"));
        // 128 random bits at least, one account's alone, and the same at every sign-in, so one device's sign-in
        // leaves another's standing.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32,}$")).match(me.auth).hasMatch());
        QVERIFY(me.auth != other.auth);
        QCOMPARE(WorldSession::signIn(server).auth, me.auth);

        const QMap<QString, Call> all = calls();
        for (auto call = all.cbegin(); call != all.cend(); ++call) {
            const QJsonObject reply = make(server, call.value(), Ready, me.auth);
            QVERIFY2(field(reply, "code") == QLatin1String("100"), qPrintable(call.key()));
            QVERIFY2(reply.value(QLatin1String("data")).isObject(), qPrintable(call.key()));
        }
        QVERIFY(!opens(server, other.userId, me.auth));
        QVERIFY(opens(server, other.userId, other.auth));
    }

    void aKeptWorldKeepsTheCredentialAsAHashAcrossARestart() {
        QTemporaryDir folder;
        QString auth;
        {
            DevServer server(QStringLiteral(":/fixtures"), folder.path());
            auth = WorldSession::signIn(server).auth;
            QVERIFY(opens(server, Ready, auth));
        }
        QVERIFY(!filesOf(folder.path()).contains(auth.toLatin1()));
        {
            DevServer again(QStringLiteral(":/fixtures"), folder.path());
            QVERIFY(opens(again, Ready, auth));
            QCOMPARE(WorldSession::signIn(again).auth, auth);
        }

        // A credential another process issued: the world has its hash, this process never had its text.
        const QString earlier = QStringLiteral("issued-by-an-earlier-process");
        {
            DevWorld world(folder.path());
            world.exec("UPDATE accounts SET credential = ? WHERE user_id = ?",
                       {QString::fromLatin1(DevCredential::hashOf(earlier).toHex()), Ready});
        }
        DevServer later(QStringLiteral(":/fixtures"), folder.path());
        QVERIFY(!opens(later, Ready, auth));
        QVERIFY(opens(later, Ready, earlier));
        // A sign-in needs a text to hand out: a new one takes the place of the one the world cannot give.
        const QString fresh = WorldSession::signIn(later).auth;
        QVERIFY(fresh != earlier);
        QVERIFY(opens(later, Ready, fresh));
        QVERIFY(!opens(later, Ready, earlier));
    }

    // One rule for each kind of password, wherever one is set: an empty or malformed new one is refused for what it
    // is, nothing is written, and the password it was to replace still holds.
    void aPasswordBreakingTheRuleIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("outcome");
        const QStringList signIn{QString(),
                                 QStringLiteral("abc12"),
                                 QString(19, u'a'),
                                 QStringLiteral("abc 12345"),
                                 QStringLiteral("abc12345\n"),
                                 QStringLiteral("密码abc123")};
        for (const char *path : {"account/changePwd", "account/forgetPwd", "account/register"}) {
            for (const QString &password : signIn)
                QTest::addRow("%s with \"%s\"", path, qPrintable(password)) << path << password << "105 密码格式不正确";
        }
        const QStringList trade{QString(), QStringLiteral("12345"), QStringLiteral("1234567"), QStringLiteral("12345a"),
                                QStringLiteral("123456\n")};
        for (const char *path : {"account/changeTradePwd", "account/ForgetTradePwd", "account/BandCard"}) {
            for (const QString &password : trade)
                QTest::addRow("%s with \"%s\"", path, qPrintable(password))
                    << path << password << "201 交易密码应为6位数字";
        }
    }

    void aPasswordBreakingTheRuleIsRefused() {
        QFETCH(QString, path);
        QFETCH(QString, password);
        QFETCH(QString, outcome);
        DevServer server;
        server.startOver(Now);
        const WorldSession me = WorldSession::signIn(server);
        const WorldSession fresh = WorldSession::signIn(server, QStringLiteral("13800138001"));
        const auto codeSent = [&server](const char *codePath, const QString &phone) {
            return WorldSession::resultOf(server, QStringLiteral("POST"), QLatin1String(codePath),
                                          {{QStringLiteral("user_mobile"), phone}});
        };
        const QMap<QString, Params> fields{
            {QStringLiteral("account/changePwd"), {{"pwd", "abc12345"}, {"new_pwd", password}}},
            {QStringLiteral("account/forgetPwd"),
             {{"user_mobile", "13800138000"}, {"code", DevAccounts::DevelopmentSmsCode}, {"new_pwd", password}}},
            {QStringLiteral("account/register"),
             {{"user_mobile", "13912345678"}, {"code", DevAccounts::DevelopmentSmsCode}, {"pwd", password}}},
            {QStringLiteral("account/changeTradePwd"), {{"pwd", "135790"}, {"new_pwd", password}}},
            {QStringLiteral("account/ForgetTradePwd"),
             {{"id_number", "330106199001011234"}, {"card_no", "6217000010001234567"}, {"new_pwd", password}}},
            {QStringLiteral("account/BandCard"),
             {{"username", "林新手"},
              {"paymentType", "101"},
              {"paymentNo", "6217000010007654321"},
              {"id_number", "330106199202021234"},
              {"user_mobile", "13800138001"},
              {"verifyCode", "246810"},
              {"trade_password", password}}}};
        codeSent("account/GetCodeForForget", QStringLiteral("13800138000"));
        codeSent("account/GetCodeForRegister", QStringLiteral("13912345678"));
        const QMap<QString, QString> before = rowCounts(server.world());

        const WorldSession &asker = path == QLatin1String("account/BandCard") ? fresh : me;
        QCOMPARE(asker.post(path, fields.value(path)), outcome);
        QCOMPARE(rowCounts(server.world()), before);
        QVERIFY(opens(server, Ready, me.auth));
        QCOMPARE(field(WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/login"),
                                              {{"user_mobile", "13800138000"}, {"pwd", "abc12345"}}),
                       "userAuthStr"),
                 me.auth);
        DevAccounts kept(server.world());
        QVERIFY(kept.byPhone(QStringLiteral("13800138000"))->tradePassword == QStringLiteral("135790"));
        QVERIFY(kept.byPhone(QStringLiteral("13800138001"))->tradePassword.isEmpty());
    }

    // Whatever proves the owner, set anew, retires the credential that went before: a sign-in password changed signed
    // in or reset by SMS, a trade password changed or reset, a card bound, a number bound to a WeChat account. The old
    // credential opens nothing; the change hands the one who made it the credential to go on with, which a sign-in
    // hands out too.
    void aNewPasswordPhoneOrCardRetiresTheCredential_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<Params>("fields");
        QTest::addColumn<QString>("password");
        QTest::newRow("sign-in password changed")
            << "account/changePwd"
            << "13800138000" << Params{{"pwd", "abc12345"}, {"new_pwd", "ab246810"}} << "ab246810";
        QTest::newRow("sign-in password reset") << "account/forgetPwd"
                                                << "13800138000"
                                                << Params{{"user_mobile", "13800138000"},
                                                          {"code", DevAccounts::DevelopmentSmsCode},
                                                          {"new_pwd", "ab246810"}}
                                                << "ab246810";
        QTest::newRow("trade password changed")
            << "account/changeTradePwd"
            << "13800138000" << Params{{"pwd", "135790"}, {"new_pwd", "246810"}} << "abc12345";
        QTest::newRow("trade password reset")
            << "account/ForgetTradePwd"
            << "13800138000"
            << Params{{"id_number", "330106199001011234"}, {"card_no", "6217000010001234567"}, {"new_pwd", "246810"}}
            << "abc12345";
        QTest::newRow("card bound") << "account/BandCard"
                                    << "13800138001" << WorldSession::newAccountsCard("246810") << "abc12345";
        QTest::newRow("number bound to a WeChat account") << "account/WxRegisterStep3" << QString()
                                                          << Params{{"user_mobile", "13912345678"},
                                                                    {"code", DevAccounts::DevelopmentSmsCode},
                                                                    {"pwd", "ab246810"},
                                                                    {"nickname", "小岚"}}
                                                          << "ab246810";
    }

    void aNewPasswordPhoneOrCardRetiresTheCredential() {
        QFETCH(QString, path);
        QFETCH(QString, phone);
        QFETCH(Params, fields);
        QFETCH(QString, password);
        DevServer server;
        server.startOver(Now);
        const WorldSession me = phone.isEmpty() ? weChatNewcomer(server) : WorldSession::signIn(server, phone);
        if (phone.isEmpty())
            phone = fields.value(QStringLiteral("user_mobile"));
        if (fields.contains(QStringLiteral("code"))) {
            const bool reset = path == QLatin1String("account/forgetPwd");
            WorldSession::resultOf(server, QStringLiteral("POST"),
                                   reset ? QStringLiteral("account/GetCodeForForget")
                                         : QStringLiteral("account/GetCodeForRegister"),
                                   {{QStringLiteral("user_mobile"), phone}});
        }
        const QJsonObject reply = me.reply(QStringLiteral("POST"), path, fields);
        QCOMPARE(field(reply, "code"), QString("100"));
        const QString handedOut =
            field(reply.value(QLatin1String("data")).toObject().value(QLatin1String("result")), "userAuthStr");
        QVERIFY(!opens(server, me.userId, me.auth));
        const WorldSession again = WorldSession::signIn(server, phone, password);
        QVERIFY(again.auth != me.auth);
        QVERIFY(opens(server, me.userId, again.auth));
        // Only the reset by SMS comes from someone signed out, who is handed nothing.
        QCOMPARE(handedOut, path == QLatin1String("account/forgetPwd") ? QString() : again.auth);
    }

    // A WeChat sign-up binds a number and a password only to the account a WeChat sign-in made and nothing has bound
    // one to yet: with the credential of any other account it is refused and writes nothing, and the owner goes on
    // signing in, trading and withdrawing as before.
    void weChatSignUpBindsOnlyTheAccountItMade_data() {
        QTest::addColumn<QString>("phone");
        QTest::newRow("an account bound to WeChat and a number") << "13800138000";
        QTest::newRow("an account signed up by number") << "13800138001";
    }

    void weChatSignUpBindsOnlyTheAccountItMade() {
        QFETCH(QString, phone);
        DevServer server;
        server.startOver(Now);
        const WorldSession owner = WorldSession::signIn(server, phone);
        owner.result(QStringLiteral("money/GetWithdrawData"));
        WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/GetCodeForRegister"),
                               {{QStringLiteral("user_mobile"), QStringLiteral("13912345678")}});
        const QMap<QString, QString> before = rowCounts(server.world());

        QCOMPARE(owner.post(QStringLiteral("account/WxRegisterStep3"), {{"user_mobile", "13912345678"},
                                                                        {"code", DevAccounts::DevelopmentSmsCode},
                                                                        {"pwd", "ab246810"},
                                                                        {"nickname", "夺号者"}}),
                 QString("-1 该账户已绑定手机号"));
        QCOMPARE(rowCounts(server.world()), before);
        QCOMPARE(field(WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/login"),
                                              {{"user_mobile", "13912345678"}, {"pwd", "ab246810"}}),
                       "userAuthStr"),
                 QString());
        QCOMPARE(WorldSession::signIn(server, phone).auth, owner.auth);
        QVERIFY(opens(server, owner.userId, owner.auth));
        if (phone == QLatin1String("13800138000")) {
            QCOMPARE(
                owner.post(QStringLiteral("fundInfo/userBuyFund"),
                           {{"fundCode", "960004"}, {"price", "1000.00"}, {"payType", "2"}, {"password", "135790"}}),
                QString("100 购买成功"));
            QCOMPARE(owner.post(QStringLiteral("money/Withdraw"), {{"withdrawMoney", "100.00"}, {"pwd", "135790"}}),
                     QString("100 提现成功"));
        }
    }

    // The account a WeChat sign-in made binds its number once, with a nickname as long as a nickname may be.
    void weChatSignUpBindsItsNumberOnce() {
        DevServer server;
        server.startOver(Now);
        const WorldSession me = weChatNewcomer(server);
        QCOMPARE(me.post(QStringLiteral("account/WxRegisterStep2"), {{"nickname", "小岚小岚小岚小岚小"}}),
                 QString("-1 昵称不能超过8个字"));
        QCOMPARE(me.post(QStringLiteral("account/WxRegisterStep2"), {{"nickname", "小岚小岚小岚小岚"}}),
                 QString("100 "));
        for (const QString &phone : {QStringLiteral("13912345678"), QStringLiteral("13912345679")})
            WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/GetCodeForRegister"),
                                   {{QStringLiteral("user_mobile"), phone}});
        const Params bind{{"user_mobile", "13912345678"},
                          {"code", DevAccounts::DevelopmentSmsCode},
                          {"pwd", "ab246810"},
                          {"nickname", "小岚小岚小岚小岚"}};
        const WorldSession bound{server, me.userId,
                                 field(me.posted(QStringLiteral("account/WxRegisterStep3"), bind), "userAuthStr")};
        QVERIFY(opens(server, me.userId, bound.auth));
        Params again = bind;
        again.insert(QStringLiteral("user_mobile"), QStringLiteral("13912345679"));
        QCOMPARE(bound.post(QStringLiteral("account/WxRegisterStep3"), again), QString("-1 该账户已绑定手机号"));
        QCOMPARE(WorldSession::signIn(server, QStringLiteral("13912345678"), QStringLiteral("ab246810")).auth,
                 bound.auth);
    }

    // Withdrawals go to the bound card: while one is bound no other is bound in its place, with the trade password
    // or without, and the card, the identity and the trade password stay the owner's.
    void aSecondCardIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tradePassword");
        for (const char *path : {"account/PrepareBandCard", "account/BandCard"}) {
            QTest::addRow("%s with the trade password", path) << path << "135790";
            QTest::addRow("%s with a new one", path) << path << "246810";
        }
    }

    void aSecondCardIsRefused() {
        QFETCH(QString, path);
        QFETCH(QString, tradePassword);
        DevServer server;
        server.startOver(Now);
        const WorldSession me = WorldSession::signIn(server);
        me.result(QStringLiteral("money/GetWithdrawData"));
        Params card = WorldSession::newAccountsCard(tradePassword);
        card.insert(QStringLiteral("user_mobile"), QStringLiteral("13800138000"));
        const QMap<QString, QString> before = rowCounts(server.world());
        QCOMPARE(me.post(path, card), QString("201 该账户已绑定银行卡"));
        QCOMPARE(rowCounts(server.world()), before);
        DevAccounts kept(server.world());
        const DevAccounts::Account *owner = kept.byPhone(QStringLiteral("13800138000"));
        QCOMPARE(field(owner->user, "bank_card"), QString("6217000010001234567"));
        QCOMPARE(field(owner->user, "id_card"), QString("330106199001011234"));
        QVERIFY(owner->tradePassword == QStringLiteral("135790"));
        QVERIFY(opens(server, Ready, me.auth));
        QCOMPARE(me.post(QStringLiteral("money/Withdraw"), {{"withdrawMoney", "100.00"}, {"pwd", "135790"}}),
                 QString("100 提现成功"));
    }

    // An identity number leaves as the screens show it, which their own masking leaves as it is; one too short for
    // that keeps its length, by which the screens tell a finished real name, with its middle starred.
    void anIdentityLeavesAsTheScreensShowIt_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("printed");
        QTest::newRow("eighteen digits") << "330106199001011234"
                                         << "3301061990*******11234";
        QTest::newRow("ending in X") << "33010619900101123X"
                                     << "3301061990*******1123X";
        QTest::newRow("fifteen digits") << "330106900101123"
                                        << "33010*****01123";
        QTest::newRow("one character") << "3"
                                       << "*";
        QTest::newRow("none") << QString() << QString();
    }

    void anIdentityLeavesAsTheScreensShowIt() {
        QFETCH(QString, number);
        QFETCH(QString, printed);
        QCOMPARE(AccountWire::printedIdentity(number), printed);
    }

    // The bound card and the identity number prove their owner where the trade password is reset: the numbers the
    // sign-in and the profile show, or the card's last four digits, reset nothing and write nothing, and only the
    // whole numbers, as their owner types them, reset it. What the replies show is what the screens show.
    void aResetTakesTheWholeNumbersItsOwnerTypes_data() {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("outcome");
        const QString refused = QStringLiteral("201 证件号或银行卡号与绑定信息不符");
        QTest::newRow("both as the profile shows them") << QString() << QString() << refused;
        QTest::newRow("the card's last four digits") << QString(WholeIdentity) << "4567" << refused;
        QTest::newRow("the identity as the profile shows it") << QString() << QString(WholeCard) << refused;
        QTest::newRow("the identity as the sign-in shows it") << "signed in" << QString(WholeCard) << refused;
        QTest::newRow("both typed whole") << QString(WholeIdentity) << QString(WholeCard) << "100 密码已重置";
    }

    void aResetTakesTheWholeNumbersItsOwnerTypes() {
        QFETCH(QString, identity);
        QFETCH(QString, card);
        QFETCH(QString, outcome);
        DevServer server;
        server.startOver(Now);
        const QJsonObject signedIn =
            WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/login"),
                                   {{"user_mobile", "13800138000"}, {"pwd", "abc12345"}})
                .toObject();
        const WorldSession me{server, field(signedIn, "user_id"), field(signedIn, "userAuthStr")};
        const QJsonObject profile = me.result(QStringLiteral("account/userInfo")).toObject();
        QCOMPARE(field(profile, "card_no"), QString("**** **** **** 4567"));
        QCOMPARE(field(profile, "id_number"), QString("3301061990*******11234"));
        QCOMPARE(field(signedIn, "id_number"), field(profile, "id_number"));
        if (identity.isEmpty())
            identity = field(profile, "id_number");
        if (identity == QLatin1String("signed in"))
            identity = field(signedIn, "id_number");
        if (card.isEmpty())
            card = field(profile, "card_no");
        const QMap<QString, QString> before = rowCounts(server.world());

        QCOMPARE(me.post(QStringLiteral("account/ForgetTradePwd"),
                         {{"id_number", identity}, {"card_no", card}, {"new_pwd", "246810"}}),
                 outcome);
        const bool reset = outcome.startsWith(QLatin1String("100 "));
        DevAccounts kept(server.world());
        QVERIFY(kept.byPhone(QStringLiteral("13800138000"))->tradePassword ==
                (reset ? QStringLiteral("246810") : QStringLiteral("135790")));
        QCOMPARE(opens(server, Ready, me.auth), !reset);
        if (!reset)
            QCOMPARE(rowCounts(server.world()), before);
    }

    // Every path the server answers, asked by one user about the other in every way a route names a user: neither
    // account's credential is in any reply, nor the whole number of the card bound to one of them or its identity.
    void noReplyCarriesACredentialOrAWholeNumber() {
        DevServer server;
        server.startOver(Now);
        const WorldSession ready = WorldSession::signIn(server);
        const WorldSession fresh = WorldSession::signIn(server, QStringLiteral("13800138001"));
        // Each follows the other, so the follow and fan lists hold them.
        QCOMPARE(ready.post(QStringLiteral("relate/follow"), {{QStringLiteral("fuserId"), fresh.userId}}),
                 QString("100 关注成功"));
        QCOMPARE(fresh.post(QStringLiteral("relate/follow"), {{QStringLiteral("fuserId"), ready.userId}}),
                 QString("100 关注成功"));
        const QStringList paths = server.apiPaths();
        QVERIFY(paths.contains(QStringLiteral("search/index")));
        for (const bool readyAsks : {true, false}) {
            const WorldSession &asker = readyAsks ? ready : fresh;
            const WorldSession &subject = readyAsks ? fresh : ready;
            // The subject by id wherever a route names a user, and by nickname to the search.
            Params about{{QStringLiteral("myUserId"), asker.userId},
                         {QStringLiteral("text"), readyAsks ? QStringLiteral("新手") : QStringLiteral("澄岚")}};
            for (const char *key : {"tuserId", "vuserId", "fuserId", "fuserIds", "mzUserId", "auserId", "quser_id"})
                about.insert(QLatin1String(key), subject.userId);
            for (const QString &path : paths) {
                for (const QString &method : {QStringLiteral("GET"), QStringLiteral("POST")}) {
                    // "userId" is the asker on most paths and the subject on a user's pages.
                    for (const QString &userId : {asker.userId, subject.userId}) {
                        Params params = about;
                        params.insert(QStringLiteral("userId"), userId);
                        params.insert(QStringLiteral("userAuthStr"), asker.auth);
                        const QByteArray body = server.answer({method, path, params, {}}).body;
                        QVERIFY2(!body.contains(ready.auth.toLatin1()) && !body.contains(fresh.auth.toLatin1()) &&
                                     !body.contains(WholeCard) && !body.contains(WholeIdentity),
                                 qPrintable(method + QLatin1Char(' ') + path));
                    }
                }
            }
        }
    }

    // Nor does any page of the site, asked by the card's owner.
    void noPageCarriesAWholeNumber() {
        DevServer server;
        server.startOver(Now);
        QVERIFY(server.start());
        const WorldSession me = WorldSession::signIn(server);
        QUrlQuery query;
        for (const auto &[key, value] : {std::pair{"userId", me.userId},
                                         {"userAuthStr", me.auth},
                                         {"feedId", QStringLiteral("50001")},
                                         {"fCode", QStringLiteral("960004")},
                                         {"code", QStringLiteral("960004")},
                                         {"id", QStringLiteral("1")}})
            query.addQueryItem(QLatin1String(key), value);
        const QStringList pages = server.pagePaths();
        QVERIFY(pages.contains(QStringLiteral("message/index")));
        for (const QString &page : pages) {
            const QByteArray body = WebPort::file(server, u'/' + page + u'?' + query.toString(QUrl::FullyEncoded));
            QVERIFY2(!body.contains(WholeCard) && !body.contains(WholeIdentity), qPrintable(page));
        }
        // Asked as the owner, not as someone signed out.
        const QString messages =
            WebPort::page(server, QStringLiteral("/message/index?") + query.toString(QUrl::FullyEncoded));
        QVERIFY(messages.contains(QStringLiteral("我的消息")) && !messages.contains(QStringLiteral("登录后查看消息")));
    }
};

ORBELUNE_TEST_MAIN(tst_WorldCredentials)
#include "tst_worldcredentials.moc"
