#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWeChat.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/ApiCall.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WebPort.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

using WorldReading::field;
using WorldReading::rowCounts;
using WorldReading::shanghai;

Q_DECLARE_METATYPE(NetRequest)

// The development server refuses what a caller may not do, and a refusal writes nothing: no sign-in without the
// WeChat authorisation's token for the openId, no purchase beyond the limits a single fund's buy keeps, no sale of a
// programme's fund without the trade password, no change by another method than POST nor with its fields in the
// address, and no amount or number that is not spelled whole.
class tst_WorldRefusals : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    // The whole reply of the API port to `request`, a request line and headers as a client sends them.
    static QByteArray fromApiPort(const DevServer &server, const QByteArray &request) {
        QTcpSocket client;
        client.connectToHost(QStringLiteral("127.0.0.1"), server.apiPort());
        if (!client.waitForConnected(WaitTimeout))
            return {};
        client.write(request);
        while (client.waitForReadyRead(WaitTimeout)) {
        }
        return client.readAll();
    }

    // A request whose amount or number is spelled `spelled`; it is sent again spelled `whole` once refused.
    struct Spelled {
        QString path;
        Params params;
        QString field;
    };

    static QString codeAndMessage(const QJsonObject &reply) {
        return field(reply, "code") + QLatin1Char(' ') + field(reply, "message");
    }

    static QString readyOpenId(const DevServer &server) {
        return DevAccounts(server.world()).byPhone(QStringLiteral("13800138000"))->user.value("openId").toString();
    }

    static QJsonObject signInByWeChat(DevServer &server, const QString &token, const QString &openId) {
        return QJsonDocument::fromJson(
                   server
                       .answer({QStringLiteral("POST"),
                                QStringLiteral("account/loginWx"),
                                {{QStringLiteral("access_token"), token}, {QStringLiteral("open_id"), openId}},
                                {}})
                       .body)
            .object();
    }

    static Params withPassword(Params params, const QString &password = QStringLiteral("135790")) {
        params.insert(QStringLiteral("password"), password);
        return params;
    }

    // An order of programme 1001 paid by card on a Monday morning, its funds held on the Wednesday.
    static QString heldProgrammeOrder(DevServer &server, const WorldSession &me) {
        const QString order = field(me.posted(QStringLiteral("programme/userBuyProgramme"),
                                              {{QStringLiteral("programmeId"), QStringLiteral("1001")},
                                               {QStringLiteral("buyPrice"), QStringLiteral("1000.00")}}),
                                    "programmeOrderId");
        if (me.post(QStringLiteral("programme/payProgrammeFund"),
                    withPassword({{QStringLiteral("orderId"), order},
                                  {QStringLiteral("payType"), QStringLiteral("2")}})) != QStringLiteral("100 支付成功"))
            return {};
        server.world().setNow(shanghai("2026-12-16 10:00"));
        return order;
    }

private Q_SLOTS:
    void weChatSignInTakesOnlyTheAuthorisationsToken_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("openId");
        const QString someone = DevWeChat::newOpenId();
        QTest::newRow("no token") << QString() << QString("ready");
        QTest::newRow("a made-up token") << QString("wx-token") << QString("ready");
        QTest::newRow("another user's token") << DevWeChat::authorise(someone).token << QString("ready");
        QString forged = DevWeChat::authorise(someone).token;
        forged.back() = forged.back() == u'0' ? u'1' : u'0';
        QTest::newRow("its own token changed in one digit") << forged << someone;
        QTest::newRow("a new user with a made-up token") << QString("wx-token") << someone;
    }

    void weChatSignInTakesOnlyTheAuthorisationsToken() {
        QFETCH(QString, token);
        QFETCH(QString, openId);
        DevServer server;
        if (openId == QLatin1String("ready"))
            openId = readyOpenId(server);
        const QMap<QString, QString> before = rowCounts(server.world());
        const QJsonObject reply = signInByWeChat(server, token, openId);
        QCOMPARE(codeAndMessage(reply), QString("107 微信授权失败"));
        QVERIFY(!reply.contains(QLatin1String("data")));
        QCOMPARE(rowCounts(server.world()), before);
    }

    void weChatSignInWithTheAuthorisationsToken() {
        DevServer server;
        const QString ready = readyOpenId(server);
        // The openId says nothing of the account's number, and a sign-in by password does not give it away.
        QVERIFY(!ready.contains(QLatin1String("13800138000")));
        const QJsonObject byPassword =
            WorldSession::resultOf(
                server, QStringLiteral("POST"), QStringLiteral("account/login"),
                {{QStringLiteral("user_mobile"), "13800138000"}, {QStringLiteral("pwd"), "abc12345"}})
                .toObject();
        QCOMPARE(field(byPassword, "user_id"), QString("20001"));
        QVERIFY(!byPassword.contains(QLatin1String("openId")));

        const QJsonObject signedIn = signInByWeChat(server, DevWeChat::authorise(ready).token, ready)
                                         .value("data")
                                         .toObject()
                                         .value("result")
                                         .toObject();
        QCOMPARE(field(signedIn, "user_id"), QString("20001"));
        QCOMPARE(field(signedIn, "openId"), ready);
        // A WeChat user met for the first time gets an account of its own, under the openId authorised.
        const DevWeChat::Credential newcomer = DevWeChat::authoriseNewUser();
        const QJsonObject created =
            signInByWeChat(server, newcomer.token, newcomer.openId).value("data").toObject().value("result").toObject();
        QVERIFY(!field(created, "user_id").isEmpty());
        QVERIFY(field(created, "user_id") != QLatin1String("20001"));
        QCOMPARE(field(created, "openId"), newcomer.openId);
    }

    // Every buy, of a fund, a programme or another user's portfolio, is refused in the same words and writes nothing:
    // below its least, beyond a fund's largest buy or the card's limit, or beyond the cash it is paid from.
    void purchasesKeepTheirLimits_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("params");
        // A programme payment's order, made first.
        QTest::addColumn<QString>("ordered");
        QTest::addColumn<QString>("refusal");
        const QString beyondFund = QStringLiteral("201 已超出最大购买金额");
        const QString beyondCard = QStringLiteral("201 超出银行卡单笔支付限额");
        const QString huge = QStringLiteral("999999999999.00");
        const QString overCard = QStringLiteral("60000.00");
        const QString beyondCash = QStringLiteral("201 账户余额不足");
        const QString overCash = QStringLiteral("40000.00");
        const QString card = QStringLiteral("2");
        const QString cash = QStringLiteral("1");
        const auto buy = [&](const QString &price, const QString &paid = QStringLiteral("2")) {
            return withPassword({{"fundCode", "960004"}, {"price", price}, {"payType", paid}});
        };
        const auto follow = [&](const QString &price, const QString &paid = QStringLiteral("2")) {
            return withPassword({{"vuserId", "2001"}, {"price", price}, {"payType", paid}});
        };
        QTest::newRow("a fund below its smallest buy")
            << "fundInfo/userBuyFund" << buy("9.99") << QString() << "201 购买金额不能低于10.00元";
        QTest::newRow("a fund beyond the cash")
            << "fundInfo/userBuyFund" << buy(overCash, cash) << QString() << beyondCash;
        QTest::newRow("a programme below its least")
            << "programme/userBuyProgramme" << Params{{"programmeId", "1001"}, {"buyPrice", "999.99"}} << QString()
            << "201 购买金额不能低于1000.00元";
        QTest::newRow("a programme paid beyond the cash")
            << "programme/payProgrammeFund" << withPassword({{"payType", cash}}) << overCash << beyondCash;
        QTest::newRow("a follow-buy below its least")
            << "fundinfo/buyFundGroup" << follow("999.99") << QString() << "201 购买金额不能低于1000.00元";
        QTest::newRow("a follow-buy beyond the cash")
            << "fundinfo/buyFundGroup" << follow(overCash, cash) << QString() << beyondCash;
        QTest::newRow("a fund beyond its largest buy")
            << "fundInfo/userBuyFund" << buy(huge) << QString() << beyondFund;
        QTest::newRow("a fund beyond the card's limit")
            << "fundInfo/userBuyFund" << buy(overCard) << QString() << beyondCard;
        QTest::newRow("a programme beyond its funds' largest buys")
            << "programme/userBuyProgramme" << Params{{"programmeId", "1001"}, {"buyPrice", huge}} << QString()
            << beyondFund;
        QTest::newRow("a programme paid beyond the card's limit")
            << "programme/payProgrammeFund" << withPassword({{"payType", card}}) << overCard << beyondCard;
        QTest::newRow("a follow-buy beyond its funds' largest buys")
            << "fundinfo/buyFundGroup" << follow(huge) << QString() << beyondFund;
        QTest::newRow("a follow-buy beyond the card's limit")
            << "fundinfo/buyFundGroup" << follow(overCard) << QString() << beyondCard;
    }

    void purchasesKeepTheirLimits() {
        QFETCH(QString, path);
        QFETCH(Params, params);
        QFETCH(QString, ordered);
        QFETCH(QString, refusal);
        DevServer server;
        const WorldSession me = WorldSession::signIn(server);
        // The account's books are opened, with the history they start with, before anything is counted.
        me.result(QStringLiteral("money/GetWithdrawData"));
        if (!ordered.isEmpty()) {
            const QString order = field(me.posted(QStringLiteral("programme/userBuyProgramme"),
                                                  {{QStringLiteral("programmeId"), QStringLiteral("1001")},
                                                   {QStringLiteral("buyPrice"), ordered}}),
                                        "programmeOrderId");
            QVERIFY(!order.isEmpty());
            params.insert(QStringLiteral("orderId"), order);
        }
        const QMap<QString, QString> before = rowCounts(server.world());
        QCOMPARE(me.post(path, params), refusal);
        QCOMPARE(rowCounts(server.world()), before);
    }

    void programmeFundSaleAsksTheTradePassword_data() {
        QTest::addColumn<Params>("params");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("one fund with a wrong password")
            << withPassword({{"fundCode", "510301"}}, QStringLiteral("000000")) << QString("201 交易密码错误");
        QTest::newRow("the whole order without one") << Params{} << QString("201 交易密码错误");
        // Answered with the partner's page, which asks it.
        QTest::newRow("one fund without one") << Params{{"fundCode", "510301"}} << QString("100 ");
    }

    void programmeFundSaleAsksTheTradePassword() {
        QFETCH(Params, params);
        QFETCH(QString, refusal);
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const WorldSession me = WorldSession::signIn(server);
        const QString order = heldProgrammeOrder(server, me);
        QVERIFY(!order.isEmpty());
        params.insert(QStringLiteral("orderId"), order);
        const QMap<QString, QString> before = rowCounts(server.world());
        QCOMPARE(me.post(QStringLiteral("userAssets/postRedemptionOrderFund"), params), refusal);
        QCOMPARE(rowCounts(server.world()), before);
    }

    // Every change the app makes is refused by any other method than POST, before it reads a field: a GET's fields
    // are in its address, where a password or the credential does not belong.
    void aChangeIsTakenOnlyByPost_data() {
        QTest::addColumn<NetRequest>("request");
        for (const ApiCall &call : ApiCall::every()) {
            if (call.request.once)
                QTest::newRow(qPrintable(call.name())) << call.request;
        }
    }

    void aChangeIsTakenOnlyByPost() {
        QFETCH(NetRequest, request);
        DevServer server;
        const WorldSession me = WorldSession::signIn(server);
        me.result(QStringLiteral("money/GetWithdrawData"));
        Params params;
        for (auto it = request.params.cbegin(); it != request.params.cend(); ++it)
            params.insert(it.key(), it.value().toString());
        params.insert(QStringLiteral("userId"), me.userId);
        params.insert(QStringLiteral("userAuthStr"), me.auth);
        params.insert(QStringLiteral("requestKey"), QStringLiteral("k1"));
        const QMap<QString, QString> before = rowCounts(server.world());
        for (const QString &method : {QStringLiteral("GET"), QStringLiteral("HEAD")}) {
            const DevServer::Reply reply = server.answer({method, request.path, params, {}});
            QCOMPARE(reply.status, 405);
            QCOMPARE(reply.headers.value("Allow"), QByteArray("POST"));
        }
        QCOMPARE(rowCounts(server.world()), before);
        QVERIFY(server.isChange(request.path));
    }

    // Over the wire: a withdrawal asked by GET is refused, and a POST takes its fields from its body alone, so the
    // credential and the trade password in its address sign no one in.
    void aChangeTakesNothingFromItsAddress() {
        DevServer server;
        QVERIFY(server.start());
        const WorldSession me = WorldSession::signIn(server);
        me.result(QStringLiteral("money/GetWithdrawData"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("userId"), me.userId);
        query.addQueryItem(QStringLiteral("userAuthStr"), me.auth);
        query.addQueryItem(QStringLiteral("withdrawMoney"), QStringLiteral("100.00"));
        query.addQueryItem(QStringLiteral("pwd"), QStringLiteral("135790"));
        const QByteArray target = "/money/Withdraw?" + query.toString(QUrl::FullyEncoded).toLatin1();
        const QMap<QString, QString> before = rowCounts(server.world());

        const QByteArray got = fromApiPort(server, "GET " + target +
                                                       " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                       "Connection: close\r\n\r\n");
        QVERIFY2(got.startsWith("HTTP/1.1 405"), got.constData());
        const QByteArray posted = fromApiPort(server, "POST " + target +
                                                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                                          "application/x-www-form-urlencoded\r\nContent-Length: "
                                                          "0\r\nConnection: close\r\n\r\n");
        QVERIFY2(posted.startsWith("HTTP/1.1 200"), posted.constData());
        QCOMPARE(codeAndMessage(QJsonDocument::fromJson(posted.mid(posted.indexOf("\r\n\r\n") + 4)).object()),
                 QString("-1 请先登录"));
        QCOMPARE(rowCounts(server.world()), before);
        // In the body, as the app sends it, the same withdrawal goes through.
        QCOMPARE(me.post(QStringLiteral("money/Withdraw"), {{"withdrawMoney", "100.00"}, {"pwd", "135790"}}),
                 QString("100 提现成功"));
    }

    // Over the wire too, a change is refused by every method but POST, and a read by every method but GET, HEAD and
    // POST, before a field of its body is read: nothing is written, and the reply says which methods the path takes.
    void everyOtherMethodIsRefusedOnTheWire_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("allowed");
        for (const char *method : {"GET", "HEAD", "PUT", "DELETE", "PATCH", "OPTIONS"})
            QTest::addRow("%s of a change", method)
                << QByteArray(method) << QByteArray("/money/Withdraw") << QByteArray("POST");
        for (const char *method : {"PUT", "DELETE", "PATCH", "OPTIONS"})
            QTest::addRow("%s of a read", method)
                << QByteArray(method) << QByteArray("/money/GetWithdrawData") << QByteArray("GET, HEAD, POST");
    }

    void everyOtherMethodIsRefusedOnTheWire() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, allowed);
        DevServer server;
        QVERIFY(server.start());
        const WorldSession me = WorldSession::signIn(server);
        me.result(QStringLiteral("money/GetWithdrawData"));
        QUrlQuery form;
        for (const auto &[key, value] : {std::pair{"userId", me.userId},
                                         {"userAuthStr", me.auth},
                                         {"withdrawMoney", QStringLiteral("100.00")},
                                         {"pwd", QStringLiteral("135790")}})
            form.addQueryItem(QLatin1String(key), value);
        const QByteArray body = form.toString(QUrl::FullyEncoded).toLatin1();
        const QMap<QString, QString> before = rowCounts(server.world());

        const QByteArray got =
            fromApiPort(server, method + ' ' + path +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
                                    "\r\nContent-Length: " +
                                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        QVERIFY2(got.startsWith("HTTP/1.1 405 "), got.constData());
        QVERIFY2(got.contains(QByteArray("\r\nAllow: " + allowed + "\r\n")), got.constData());
        QCOMPARE(rowCounts(server.world()), before);
    }

    // One rule for every amount and whole number: digits, a money amount's point and two decimals at most, and
    // nothing else. A spelling with anything before or after is refused and writes nothing; the same request spelled
    // whole goes through.
    void everyAmountAndNumberIsReadWhole_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("spelled");
        QTest::addColumn<QString>("whole");
        const std::pair<const char *, const char *> spellings[] = {{"a line break after", "%1\n"},
                                                                   {"a line break before", "\n%1"},
                                                                   {"a space before", " %1"},
                                                                   {"a space after", "%1 "},
                                                                   {"a tab after", "%1\t"},
                                                                   {"a plus", "+%1"},
                                                                   {"a minus", "-%1"},
                                                                   {"three decimals", "%1.001"},
                                                                   {"an exponent", "%1e0"},
                                                                   {"hexadecimal", "0x%1"},
                                                                   {"full-width digits", "１０００"}};
        for (const auto &[name, spelling] : spellings)
            QTest::addRow("a buy with %s", name) << "buy" << QString::fromUtf8(spelling) << "1000";
        for (const char *request : {"sale", "withdrawal", "top-up", "programme", "follow-buy", "simulated buy",
                                    "risk answers", "reminder", "question", "comment praise"})
            QTest::addRow("a %s with a line break", request) << request << "%1\n"
                                                             << "";
    }

    void everyAmountAndNumberIsReadWhole() {
        QFETCH(QString, request);
        QFETCH(QString, spelled);
        QFETCH(QString, whole);
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const WorldSession me = WorldSession::signIn(server);
        // The account's books, real and simulated, are opened before anything is counted.
        me.result(QStringLiteral("money/GetWithdrawData"));
        me.result(QStringLiteral("simulation/index"));
        const QString qid = QString::number(
            server.world().insert("INSERT INTO questions(asker, asked, created, text) VALUES (?, ?, ?, ?)",
                                  {QStringLiteral("30003"), me.userId, server.now(), QStringLiteral("怎么看?")}));
        QCOMPARE(me.post(QStringLiteral("feed/comment"), {{"feedId", "50002"}, {"content", QStringLiteral("同感")}}),
                 QString("100 评论成功"));
        const QString comment = server.world().text("SELECT max(cid) FROM comments");
        const QString held = field(
            me.posted(QStringLiteral("programme/userBuyProgramme"), {{"programmeId", "1001"}, {"buyPrice", "1000.00"}}),
            "programmeOrderId");
        const QMap<QString, Spelled> requests{
            {"buy", {"fundInfo/userBuyFund", withPassword({{"fundCode", "960004"}, {"payType", "2"}}), "price"}},
            {"sale", {"fundInfo/redemptionFund", withPassword({{"fundCode", "960004"}, {"share", "100.00"}}), "share"}},
            {"withdrawal", {"money/Withdraw", {{"pwd", "135790"}, {"withdrawMoney", "100.00"}}, "withdrawMoney"}},
            {"top-up", {"money/ReCharge", {{"pwd", "135790"}, {"reChargeMoney", "1000.00"}}, "reChargeMoney"}},
            {"programme",
             {"programme/userBuyProgramme", {{"programmeId", "1001"}, {"buyPrice", "1000.00"}}, "buyPrice"}},
            {"follow-buy",
             {"fundinfo/buyFundGroup", withPassword({{"vuserId", "2001"}, {"payType", "2"}, {"price", "1000.00"}}),
              "price"}},
            {"simulated buy", {"simulation/userBuyFund", {{"fundCode", "960004"}, {"price", "1000.00"}}, "price"}},
            {"risk answers", {"userassets/fraction", {{"answerText", "1,2,3,4,1,2,3,4,1,2,3"}}, "answerText"}},
            {"reminder",
             {"userAssets/updateOrder",
              {{"orderId", held}, {"isRemind", "1"}, {"reduce", "5"}, {"rise", "10"}},
              "rise"}},
            {"question", {"userqa/answer", {{"qid", qid}, {"content", QStringLiteral("这样看")}}, "qid"}},
            {"comment praise", {"comment/addpraise", {{"cid", comment}}, "cid"}},
        };
        Spelled asked = requests.value(request);
        if (whole.isEmpty())
            whole = asked.params.value(asked.field);
        QVERIFY(!whole.isEmpty());
        asked.params.insert(asked.field, spelled.replace(QLatin1String("%1"), whole));
        const QMap<QString, QString> before = rowCounts(server.world());
        QVERIFY(!me.post(asked.path, asked.params).startsWith(QLatin1String("100 ")));
        QCOMPARE(rowCounts(server.world()), before);
        if (request == QLatin1String("question"))
            QVERIFY(server.world().text("SELECT answer FROM questions WHERE qid = ?", {qid}).isEmpty());

        asked.params.insert(asked.field, whole);
        QCOMPARE(me.post(asked.path, asked.params).left(4), QString("100 "));
    }

    // The page the reply names shows the fund and asks the trade password; the fund sells once it is given.
    void programmeFundSaleOnThePartnersPage() {
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        QVERIFY(server.start());
        const WorldSession me = WorldSession::signIn(server);
        const QString order = heldProgrammeOrder(server, me);
        QVERIFY(!order.isEmpty());
        const Params sale{{QStringLiteral("orderId"), order},
                          {QStringLiteral("fundCode"), QStringLiteral("510301")},
                          {QStringLiteral("orderFundId"), order + QStringLiteral("-1")}};
        const QUrl address(me.posted(QStringLiteral("userAssets/postRedemptionOrderFund"), sale).toString());
        QCOMPARE(address.host(), QString("127.0.0.1"));
        QCOMPARE(address.port(), int(server.webPort()));
        const QString page = WebPort::page(server, address.path() + u'?' + address.query(QUrl::FullyEncoded));
        QVERIFY2(page.contains(QStringLiteral("青屿纯债A")), qPrintable(page));
        QVERIFY(page.contains(QLatin1String("name=\"password\"")));

        const Sql sales = "SELECT count(*) FROM ledger_orders WHERE order_id = ?";
        const QString sold = server.world().text(sales, {order});
        QCOMPARE(me.post(QStringLiteral("userAssets/postRedemptionOrderFund"), withPassword(sale)),
                 QString("100 赎回申请已提交"));
        QCOMPARE(server.world().text(sales, {order}).toInt(), sold.toInt() + 1);
    }
};

ORBELUNE_TEST_MAIN(tst_WorldRefusals)
#include "tst_worldrefusals.moc"
