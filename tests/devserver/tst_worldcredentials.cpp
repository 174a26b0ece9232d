#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCredential.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

using WorldReading::field;
using WorldReading::rowCounts;

// The credential of an account's signed-in requests is a random secret the server hands out at sign-in: nothing
// public derives it, no reply about one user carries another's, and a kept world holds only its hash, by which the
// users signed in before a restart stay signed in.
class tst_WorldCredentials : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    static constexpr qint64 Now = 1797296400;
    static inline const QString Ready = QStringLiteral("20001");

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
            world.exec(QStringLiteral("UPDATE accounts SET credential = ? WHERE user_id = ?"),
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

    // A new sign-in password retires the credential of the old, whether it was changed signed in or reset by SMS: the
    // old credential opens nothing, and the change hands the one who made it the credential to go on with.
    void aNewPasswordRetiresTheCredential_data() {
        QTest::addColumn<bool>("reset");
        QTest::newRow("changed") << false;
        QTest::newRow("reset") << true;
    }

    void aNewPasswordRetiresTheCredential() {
        QFETCH(bool, reset);
        DevServer server;
        server.startOver(Now);
        const WorldSession me = WorldSession::signIn(server);
        QString handedOut;
        if (reset) {
            WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/GetCodeForForget"),
                                   {{"user_mobile", "13800138000"}});
            QCOMPARE(codeAndMessage(QJsonDocument::fromJson(server
                                                                .answer({QStringLiteral("POST"),
                                                                         QStringLiteral("account/forgetPwd"),
                                                                         {{"user_mobile", "13800138000"},
                                                                          {"code", DevAccounts::DevelopmentSmsCode},
                                                                          {"new_pwd", "ab246810"}},
                                                                         {}})
                                                                .body)
                                        .object()),
                     QString("100 "));
        } else {
            handedOut =
                field(me.posted(QStringLiteral("account/changePwd"), {{"pwd", "abc12345"}, {"new_pwd", "ab246810"}}),
                      "userAuthStr");
            QVERIFY(!handedOut.isEmpty());
            QVERIFY(opens(server, Ready, handedOut));
        }
        QVERIFY(!opens(server, Ready, me.auth));
        const WorldSession again =
            WorldSession::signIn(server, QStringLiteral("13800138000"), QStringLiteral("ab246810"));
        QVERIFY(again.auth != me.auth);
        if (!reset)
            QCOMPARE(again.auth, handedOut);
        QVERIFY(opens(server, Ready, again.auth));
    }

    // Every path the server answers, asked by one user about the other in every way a route names a user: neither
    // account's credential is in any reply.
    void noReplyCarriesACredential() {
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
                        QVERIFY2(!body.contains(ready.auth.toLatin1()) && !body.contains(fresh.auth.toLatin1()),
                                 qPrintable(method + QLatin1Char(' ') + path));
                    }
                }
            }
        }
    }
};

ORBELUNE_TEST_MAIN(tst_WorldCredentials)
#include "tst_worldcredentials.moc"
