#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWeChat.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WebPort.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

using WorldReading::field;
using WorldReading::rowCounts;
using WorldReading::shanghai;

// The development server refuses what a caller may not do, and a refusal writes nothing: no sign-in without the
// WeChat authorisation's token for the openId, no purchase beyond the limits a single fund's buy keeps, no sale of a
// programme's fund without the trade password.
class tst_WorldRefusals : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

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

    void purchasesKeepTheSingleFundLimits_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("params");
        // A programme payment's order, made first.
        QTest::addColumn<QString>("ordered");
        QTest::addColumn<QString>("refusal");
        const QString beyondFund = QStringLiteral("201 已超出最大购买金额");
        const QString beyondCard = QStringLiteral("201 超出银行卡单笔支付限额");
        const QString huge = QStringLiteral("999999999999.00");
        const QString overCard = QStringLiteral("60000.00");
        const QString card = QStringLiteral("2");
        const auto buy = [&](const QString &price) {
            return withPassword({{"fundCode", "960004"}, {"price", price}, {"payType", card}});
        };
        const auto follow = [&](const QString &price) {
            return withPassword({{"vuserId", "2001"}, {"price", price}, {"payType", card}});
        };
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

    void purchasesKeepTheSingleFundLimits() {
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

        const QString sales = QStringLiteral("SELECT count(*) FROM ledger_orders WHERE order_id = ?");
        const QString sold = server.world().text(sales, {order});
        QCOMPARE(me.post(QStringLiteral("userAssets/postRedemptionOrderFund"), withPassword(sale)),
                 QString("100 赎回申请已提交"));
        QCOMPARE(server.world().text(sales, {order}).toInt(), sold.toInt() + 1);
    }
};

ORBELUNE_TEST_MAIN(tst_WorldRefusals)
#include "tst_worldrefusals.moc"
