/*
 * Pins whole JSON replies of a development server, run inside the test process, against literal
 * expected objects. A table row names a starting state, a request and the expected result; the
 * test body starts a new server with its clock set to a fixed time, signs in, brings the world to
 * that state, then fills in the order's id and reports the first difference. Setting the clock
 * comes first because dates in the replies follow from it. Two smaller tests cover refusals: a
 * fund code that is not held, and a bank code outside the list.
 */
#include "devserver/app/DevServer.h"
#include "tests/support/JsonDifference.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonDocument>
#include <QJsonObject>

using WorldReading::field;
using WorldReading::shanghai;

// The replies made of the trade books' and the programme orders' values, key by key as the app reads them: the cash
// account with its card, the card's limit, a fund's buy terms, and a programme order's funds as it is paid and sold.
class tst_LedgerWire : public QObject {
    Q_OBJECT

public:
    // What happened in the world before the reply is read.
    enum class Before { Nothing, Ordered, Paid, Redeemed };
    // Q_ENUM also makes the enum known to Qt's meta-type system, which addColumn and QFETCH need
    // to carry it. The enumerators stand in the order of an order's life, and orderProgramme
    // compares them with >=, so a new state must go in at its place in that order.
    Q_ENUM(Before)

private:
    using Params = WorldSession::Params;

    // An order of programme 3107 for 1,000.00, paid from the cash account and sold a day later as `before` asks.
    static QString orderProgramme(DevServer &server, const WorldSession &me, Before before) {
        // The id is taken from the reply and not written into the table, which is why the rows
        // hold a placeholder for it.
        const QString order = field(me.posted(QStringLiteral("programme/userBuyProgramme"),
                                              {{QStringLiteral("programmeId"), QStringLiteral("3107")},
                                               {QStringLiteral("buyPrice"), QStringLiteral("1000.00")}}),
                                    "programmeOrderId");
        // One set of parameters serves both payment and redemption. The redemption is sent payType
        // 1 as well, yet the "redemption" row expects an empty payType in its reply.
        const Params pay{{QStringLiteral("orderId"), order},
                         {QStringLiteral("password"), QStringLiteral("135790")},
                         {QStringLiteral("payType"), QStringLiteral("1")}};
        // With >=, Redeemed passes through payment too, since an order has to be paid before it
        // can be sold. Ordered skips both steps and returns an order still unpaid.
        if (before >= Before::Paid) {
            // qFatal ends the whole run, not just this row. QCOMPARE does not fit here: on failure
            // it returns without a value, and this helper has to return a string.
            if (me.post(QStringLiteral("programme/payProgrammeFund"), pay) != QStringLiteral("100 支付成功"))
                qFatal("the programme order was not paid");
            // The clock moves after the payment and before any sale. So the purchase keeps the
            // time 2026-12-14 10:00, a redemption carries 2026-12-15 10:00, and the Paid rows are
            // read a day after the purchase.
            server.world().setNow(shanghai("2026-12-15 10:00"));
        }
        if (before == Before::Redeemed &&
            me.post(QStringLiteral("userAssets/postRedemptionOrderFund"), pay) != QStringLiteral("100 赎回申请已提交"))
            qFatal("the programme order was not redeemed");
        return order;
    }

private Q_SLOTS:
    // The rows' JSON is written as adjacent raw literals that the compiler joins with nothing
    // between them. A break may fall inside a JSON string, so a space or comma added at a seam
    // changes the expected value.
    void repliesKeepTheirFields_data() {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("params");
        // The reply's result; "$order" stands for the programme order's id, in it and in the request.
        QTest::addColumn<QByteArray>("expected");
        const Params fund{{QStringLiteral("fundCode"), QStringLiteral("960004")}};
        const Params order{{QStringLiteral("orderId"), QStringLiteral("$order")}};
        QTest::newRow("cash account")
            << Before::Nothing << "money/GetWithdrawData" << Params()
            << QByteArray(R"({"amount":"13181.31","freezing_amount":"0.00","income_time":"1797384600","logo":"",)"
                          R"("payment_name":"澄岚银行","tail_nuber":"4567","unfirm":"0.00"})");
        // This request and the next straddle the limit of 50000.00: 100.00 passes, while 50000.01,
        // one cent over, fails. The limit itself is reported the same way in both replies.
        QTest::newRow("within the card's limit")
            << Before::Nothing << "Money/GetBankLimit" << Params{{QStringLiteral("money"), QStringLiteral("100.00")}}
            << QByteArray(R"({"error_msg":"","max_per_txn":"50000.00","pass":"1"})");
        QTest::newRow("beyond the card's limit")
            << Before::Nothing << "Money/GetBankLimit" << Params{{QStringLiteral("money"), QStringLiteral("50000.01")}}
            << QByteArray(R"({"error_msg":"超出银行卡单笔支付限额","max_per_txn":"50000.00","pass":"0"})");
        // Three answers in one reply: the fund's terms, the card's limit and the cash account, the
        // last equal to the "cash account" row. The request names no amount, and the limit part
        // still says pass 1. The rates agree with each other: 1折 is a tenth of the price, so 1.50
        // becomes 0.15.
        QTest::newRow("buy terms")
            << Before::Nothing << "money/MergeBuyApi" << fund
            << QByteArray(R"({"fundMinPrice":{"depict":["15:00前买入,按当日净值确认份额","T+1日确认份额,)"
                          R"(T+2日可查看收益","赎回到账时间以基金公司为准"],"discount":"1折","fee_rate":"0.15",)"
                          R"("fundCode":"960004","fund_net":"1.8432","fund_status":"0","max_price":"1000000.00",)"
                          R"("min_price":"10.00","old_rate":"1.50"},"getBankLimit":{"error_msg":"",)"
                          R"("max_per_txn":"50000.00","pass":"1"},"withdraw":{"amount":"13181.31",)"
                          R"("freezing_amount":"0.00","income_time":"1797384600","logo":"",)"
                          R"("payment_name":"澄岚银行","tail_nuber":"4567","unfirm":"0.00"}})");
        // The fund's figures are those of "buy terms", but here depict sits beside fundMinPrice
        // instead of inside it, and its third sentence is about splitting the order among the
        // funds.
        QTest::newRow("follow-buy terms")
            << Before::Nothing << "fundInfo/fundMinPrice" << fund
            << QByteArray(R"({"depict":["15:00前买入,按当日净值确认份额","T+1日确认份额,T+2日可查看收益",)"
                          R"("组合内各基金按持仓比例分别下单"],"fundMinPrice":{"discount":"1折",)"
                          R"("fee_rate":"0.15","fundCode":"960004","fund_net":"1.8432","fund_status":"0",)"
                          R"("max_price":"1000000.00","min_price":"10.00","old_rate":"1.50"}})");
        // The order of 1000.00 is split 600.00 to 960003 and 400.00 to 960002. The serial
        // PO202600001 can be written out because each row begins with a new server.
        QTest::newRow("unpaid order")
            << Before::Ordered << "userAssets/buyOrderFundDetail" << order
            << QByteArray(R"({"fundList":[{"fundAmount":"600.00","fundCode":"960003",)"
                          R"("fundName":"澄岚稳泰纯债债券A","is_pay":"0","price":"600.00","status":"未支付"},)"
                          R"({"fundAmount":"400.00","fundCode":"960002","fundName":"澄岚安盈保本混合",)"
                          R"("is_pay":"0","price":"400.00","status":"未支付"}],)"
                          R"("introduction":"股债平衡，年化波动控制在 8% 以内","programmeId":"3107",)"
                          R"("programmeName":"澄岚稳健配置组合","programmeOrderId":"$order",)"
                          R"("programmeOrderSn":"PO202600001"})");
        // Before payment the funds are already listed, with share 0.00 and status 0. Each
        // orderFundId is the order's id followed by the fund's place in the list, starting at 1.
        QTest::newRow("unpaid order's funds")
            << Before::Ordered << "userAssets/redemptionOrderFundList" << order
            << QByteArray(R"({"fundList":[{"fundCode":"960003","fundName":"澄岚稳泰纯债债券A",)"
                          R"("orderFundId":"$order-1","share":"0.00","status":"0"},{"fundCode":"960002",)"
                          R"("fundName":"澄岚安盈保本混合","orderFundId":"$order-2","share":"0.00",)"
                          R"("status":"0"}],"orderId":"$order","orderSn":"PO202600001",)"
                          R"("programmeName":"澄岚稳健配置组合"})");
        // This path takes the id as programmeOrderId, not orderId. The share of 1000.00 equals the
        // amount paid; it is not the sum of the funds' own shares, which "held funds" gives as
        // 552.58 and 384.43, together 937.01.
        QTest::newRow("paid order")
            << Before::Paid << "programme/buyProgrammeDetail"
            << Params{{QStringLiteral("programmeOrderId"), QStringLiteral("$order")}}
            << QByteArray(R"({"amount":"1000.00","amountType":"1","buyTime":"2026-12-14 10:00","buy_status":"1",)"
                          R"("canRevoke":"0","cancel_price_msg":"","createDate":"2026-12-14 10:00",)"
                          R"("detailId":"70009","fundList":[{"fundAmount":"600.00","fundCode":"960003",)"
                          R"("fundName":"澄岚稳泰纯债债券A","is_pay":"1","price":"600.00","status":"确认成功"},)"
                          R"({"fundAmount":"400.00","fundCode":"960002","fundName":"澄岚安盈保本混合",)"
                          R"("is_pay":"1","price":"400.00","status":"确认成功"}],"fundName":"澄岚稳健配置组合",)"
                          R"("introduction":"股债平衡，年化波动控制在 8% 以内","isFinish":"1","odStatus":"3",)"
                          R"("orderId":"$order","orderSn":"PO202600001","payType":"1","programmeId":"3107",)"
                          R"("programmeName":"澄岚稳健配置组合","programmeOrderId":"$order",)"
                          R"("programmeOrderSn":"PO202600001","share":"1000.00","ttyId":"TT9"})");
        // Shares are counted per fund at its own price: 600.00 bought 552.58 shares, about 1.0858
        // each, and 400.00 bought 384.43, about 1.0405 each.
        QTest::newRow("held funds")
            << Before::Paid << "userAssets/redemptionOrderFundList" << order
            << QByteArray(R"({"fundList":[{"fundCode":"960003","fundName":"澄岚稳泰纯债债券A",)"
                          R"("orderFundId":"$order-1","share":"552.58","status":"3"},{"fundCode":"960002",)"
                          R"("fundName":"澄岚安盈保本混合","orderFundId":"$order-2","share":"384.43",)"
                          R"("status":"3"}],"orderId":"$order","orderSn":"PO202600001",)"
                          R"("programmeName":"澄岚稳健配置组合"})");
        // Nothing of the order is sold yet: its redemption lists no fund.
        QTest::newRow("no redemption yet")
            << Before::Paid << "userAssets/buyOrderFundDetail"
            << Params{{QStringLiteral("orderId"), QStringLiteral("$order")},
                      {QStringLiteral("type"), QStringLiteral("2")}}
            << QByteArray(R"({"fundList":[],"introduction":"股债平衡，年化波动控制在 8% 以内",)"
                          R"("programmeId":"3107","programmeName":"澄岚稳健配置组合","programmeOrderId":"$order",)"
                          R"("programmeOrderSn":"PO202600001"})");
        // Type 2 asks for the sale instead of the purchase. The amount is the sum of the funds'
        // fundAmount, 599.99 + 400.00 = 999.99, while price still shows the 600.00 first paid. The
        // clock does not move after the sale, so the reply shows it unfinished, with both funds at
        // 确认中.
        QTest::newRow("redemption")
            << Before::Redeemed << "userAssets/buyOrderFundDetail"
            << Params{{QStringLiteral("orderId"), QStringLiteral("$order")},
                      {QStringLiteral("type"), QStringLiteral("2")}}
            << QByteArray(R"({"amount":"999.99","amountType":"2","buyTime":"2026-12-15 10:00","buy_status":"0",)"
                          R"("canRevoke":"0","cancel_price_msg":"","createDate":"2026-12-15 10:00",)"
                          R"("detailId":"70010","fundList":[{"fundAmount":"599.99","fundCode":"960003",)"
                          R"("fundName":"澄岚稳泰纯债债券A","is_pay":"1","price":"600.00","status":"确认中"},)"
                          R"({"fundAmount":"400.00","fundCode":"960002","fundName":"澄岚安盈保本混合",)"
                          R"("is_pay":"1","price":"400.00","status":"确认中"}],"fundName":"澄岚稳健配置组合",)"
                          R"("introduction":"股债平衡，年化波动控制在 8% 以内","isFinish":"0","odStatus":"1",)"
                          R"("orderId":"$order","orderSn":"PO202600001","payType":"","programmeId":"3107",)"
                          R"("programmeName":"澄岚稳健配置组合","programmeOrderId":"$order",)"
                          R"("programmeOrderSn":"PO202600001","share":"999.99","ttyId":"TT10"})");
        // Compared with "held funds", only the status differs, 4 instead of 3: the shares stay
        // listed in full while the sale is being confirmed.
        QTest::newRow("funds being sold")
            << Before::Redeemed << "userAssets/redemptionOrderFundList" << order
            << QByteArray(R"({"fundList":[{"fundCode":"960003","fundName":"澄岚稳泰纯债债券A",)"
                          R"("orderFundId":"$order-1","share":"552.58","status":"4"},{"fundCode":"960002",)"
                          R"("fundName":"澄岚安盈保本混合","orderFundId":"$order-2","share":"384.43",)"
                          R"("status":"4"}],"orderId":"$order","orderSn":"PO202600001",)"
                          R"("programmeName":"澄岚稳健配置组合"})");
    }

    void repliesKeepTheirFields() {
        // QFETCH makes local copies, so the placeholder can be replaced below without touching the
        // table.
        QFETCH(Before, before);
        QFETCH(QString, path);
        QFETCH(Params, params);
        QFETCH(QByteArray, expected);
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const WorldSession me = WorldSession::signIn(server);
        // Rows that start from Nothing contain no placeholder, so they skip the order and the
        // replacement together.
        if (before != Before::Nothing) {
            const QString order = orderProgramme(server, me, before);
            for (QString &value : params)
                value.replace(QLatin1String("$order"), order);
            // Every occurrence is replaced, including the one inside "$order-1", which becomes the
            // real id with its suffix.
            expected.replace("$order", order.toUtf8());
        }
        // Malformed expected text would parse to an empty object without an error of its own, so a
        // puzzling difference may come from a slip in the row's literal. The path is passed along
        // to the comparison.
        const QString found =
            JsonDifference::first(QJsonDocument::fromJson(expected).object(), me.result(path, params), path);
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // A fund the world does not hold has no terms to buy it by: both terms say so rather than limits of their own.
    void aFundTheWorldDoesNotHoldHasNoTerms_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("buy terms") << "money/MergeBuyApi";
        QTest::newRow("follow-buy terms") << "fundInfo/fundMinPrice";
    }
    void aFundTheWorldDoesNotHoldHasNoTerms() {
        QFETCH(QString, path);
        DevServer server;
        // The clock is left as the server sets it, since the refusal contains no date.
        const WorldSession me = WorldSession::signIn(server);
        QCOMPARE(me.post(path, {{QStringLiteral("fundCode"), QStringLiteral("999999")}}), QString("-3 基金不存在"));
    }

    // A card binds only to a bank of the world's list, whose name the cash account then shows.
    void cardBindsToABankOfTheList() {
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const WorldSession fresh = WorldSession::signIn(server, QStringLiteral("13800138001"));
        Params card = WorldSession::newAccountsCard(QStringLiteral("246810"));
        card.insert(QStringLiteral("paymentType"), QStringLiteral("999"));
        // Both the preparing step and the binding itself must refuse the unknown bank, so the
        // second does not rely on the first having been asked.
        for (const char *path : {"account/PrepareBandCard", "account/BandCard"})
            QCOMPARE(fresh.post(QLatin1String(path), card), QString("201 请选择银行"));
        // insert replaces the earlier 999 and leaves the card's other fields alone, so the bank
        // code is the one thing that turns the refusal into a binding.
        card.insert(QStringLiteral("paymentType"), QStringLiteral("102"));
        // The binding hands back a session, and the cash account is read through that one, not
        // through fresh.
        const WorldSession bound = fresh.renewedBy(QStringLiteral("account/BandCard"), card);
        const QJsonValue cash = bound.result(QStringLiteral("money/GetWithdrawData"));
        QCOMPARE(field(cash, "payment_name"), QString("星河商业银行"));
        QCOMPARE(field(cash, "tail_nuber"), QString("5678"));
    }
};

ORBELUNE_TEST_MAIN(tst_LedgerWire)
#include "tst_ledgerwire.moc"
