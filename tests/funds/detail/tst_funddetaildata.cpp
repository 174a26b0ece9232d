/*
 * Checks how FundDetailData takes in server replies, without a page or a window. Replies come from
 * a development world at a fixed clock, so exact figures can be compared, and some are altered or
 * built by hand for the odd cases. A header reply fills the fund's description and the first
 * period; the other periods come from replies of their own, whose apply methods return the index
 * of the page they filled, or -1.
 */
#include "core/net/ReplyModels.h"
#include "funds/detail/FundDetailData.h"

#include "devserver/app/DevServer.h"
#include "tests/support/TestSetup.h"

#include <QJsonDocument>

namespace {

// The development world's reply, its net values ending on 2025-12-11.
QJsonObject worldResult(const QString &path, const QMap<QString, QString> &params) {
    // Each call starts a server of its own and asks it directly through answer(), so nothing one
    // test does can change the figures of another.
    DevServer server;
    server.startOver(1765500000);
    const QJsonObject reply = QJsonDocument::fromJson(server.answer({"GET", path, params, {}}).body).object();
    return ReplyModels::result(reply).toObject();
}

// Only the code and the kind are set, so the names the tests find must have come from a reply.
DepositionPlan_FundInfo fund(const QString &code, const QString &moneyType) {
    DepositionPlan_FundInfo info;
    info.fundCode = code;
    info.fund_money_type = moneyType;
    return info;
}

} // namespace

class TestFundDetailData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kinds();
    void ordinaryHeaderFromTheWorld();
    void moneyHeaderFromTheWorld();
    void periodRepliesFillTheirPage();
    void periodReplyForAnotherPeriodChangesNothing();
    void headerWithoutTagsOrPhases();
    void estimate();
};

void TestFundDetailData::kinds() {
    QCOMPARE(FundMoneyType::kindOf("1"), FundMoneyType::Money);
    QCOMPARE(FundMoneyType::kindOf("2"), FundMoneyType::Guaranteed);
    QCOMPARE(FundMoneyType::kindOf("0"), FundMoneyType::Ordinary);
    // A missing kind counts as an ordinary fund.
    QCOMPARE(FundMoneyType::kindOf(""), FundMoneyType::Ordinary);
    QCOMPARE(FundMoneyType::kindOf("-1"), FundMoneyType::WoundUp);
    QVERIFY(FundMoneyType::isMoneyFund("1"));
    QVERIFY(!FundMoneyType::isMoneyFund("2"));
}

void TestFundDetailData::ordinaryHeaderFromTheWorld() {
    FundDetailData data(fund("960004", "0"));
    data.applyFundInfo(worldResult("/fund/getFundInfo", {{"fCode", "960004"}}));

    // The accessor is a generic lambda because ordinary and money funds keep their headers in
    // different types; header() can apply it to either.
    QCOMPARE(data.header([](const auto &info) { return info.fund_name; }), QString("澄岚新兴动力股票"));
    QCOMPARE(data.header([](const auto &info) { return info.type; }),
             QStringList({"股票型", "高风险", "新兴产业", "可定投"}));
    // The year's four quarters.
    QCOMPARE(data.fundCowInfoArray.size(), 4);
    QVERIFY(QStringList({"-1", "0", "1"}).contains(data.fundCowInfoArray.first().feature));
    QVERIFY(data.hasPeriod(0));
    // The header brings the first period only.
    QVERIFY(!data.hasPeriod(1));
    QCOMPARE(data.periods[0].ljChangeProfit, QString("3.12"));
    // From the last trading day on or before the same date a month back.
    QCOMPARE(data.periods[0].profits.first().date, QString("2025-11-11"));

    data.setAttention("1");
    QCOMPARE(data.fundTypeInfo.attention, QString("1"));
}

void TestFundDetailData::moneyHeaderFromTheWorld() {
    FundDetailData data(fund("960001", "1"));
    data.applyMoneyFundInfo(worldResult("/fund/GetMoneyFundInfo", {{"fCode", "960001"}}));

    QCOMPARE(data.header([](const auto &info) { return info.fund_name; }), QString("澄岚添益货币A"));
    QCOMPARE(data.moneyFundTypeInfo.fundCode, QString("960001"));
    QCOMPARE(data.sevenRateInfo.YIELD7DAY, QString("1.6520"));
    QVERIFY(data.hasPeriod(0));
    // A money fund's first period counts as present although it has no profit points, so an empty
    // list does not mean that the period is missing.
    QVERIFY(data.periods[0].profits.isEmpty());
    QVERIFY(data.fundCowInfoArray.isEmpty());
    data.setAttention("1");
    QCOMPARE(data.moneyFundTypeInfo.attention, QString("1"));
}

void TestFundDetailData::periodRepliesFillTheirPage() {
    FundDetailData ordinary(fund("960004", "0"));
    // The result is the page's index and not the number of months: "6" fills page 2, and "12"
    // below fills page 3.
    QCOMPARE(ordinary.applyHisData(worldResult("/fund/GetHisData", {{"fCode", "960004"}, {"changeDate", "6"}})), 2);
    QVERIFY(ordinary.hasPeriod(2));
    QVERIFY(!ordinary.periods[2].hsChangeProfit.isEmpty());

    FundDetailData money(fund("960001", "1"));
    QCOMPARE(money.applySevenHisInfo(worldResult("/fund/GetSevenHisInfo", {{"fCode", "960001"}, {"changeDate", "12"}})),
             3);
    QVERIFY(money.hasPeriod(3));
}

void TestFundDetailData::periodReplyForAnotherPeriodChangesNothing() {
    FundDetailData data(fund("960004", "0"));
    QJsonObject reply = worldResult("/fund/GetHisData", {{"fCode", "960004"}, {"changeDate", "3"}});
    // The points are still those of three months; only the label changes, first to another period
    // and then to "5". Both must be refused with -1.
    reply["changeDate"] = "1";
    QCOMPARE(data.applyHisData(reply), -1);
    reply["changeDate"] = "5";
    QCOMPARE(data.applyHisData(reply), -1);
    // All four pages are checked, so the reply was kept neither under its label nor under the
    // period it was asked for.
    for (int page = 0; page < 4; ++page)
        QVERIFY(!data.hasPeriod(page));
}

void TestFundDetailData::headerWithoutTagsOrPhases() {
    FundDetailData data(fund("960004", "0"));
    // The reply has a name and nothing else; the missing parts must read as empty lists and
    // strings.
    data.applyFundInfo({{"fundTypeInfo", QJsonObject{{"fund_name", "澄岚新兴动力股票"}}}});
    QVERIFY(data.header([](const auto &info) { return info.type; }).isEmpty());
    QVERIFY(data.fundCowInfoArray.isEmpty());
    QCOMPARE(data.header([](const auto &info) { return info.fund_status; }), QString(""));
    QVERIFY(!data.hasPeriod(0));
}

void TestFundDetailData::estimate() {
    FundDetailData data(fund("960004", "0"));
    data.applyEstimate(worldResult("/fund/getValue", {{"fundCode", "960004"}}));
    QCOMPARE(data.netValueArray.size(), 241);
    // The day's estimate ends on the day's rise.
    QCOMPARE(data.currentRate, QString("1.27"));
    QCOMPARE(data.date, QString("2025-12-11 15:00"));

    // A reply without an estimate leaves none.
    data.applyEstimate(QJsonObject{});
    // The same object is used again on purpose: it held 241 points, so this shows that the old
    // estimate is cleared, which a new object could not show.
    QVERIFY(data.netValueArray.isEmpty());
    QCOMPARE(data.currentValue, QString(""));
}

ORBELUNE_TEST_MAIN(TestFundDetailData)
#include "tst_funddetaildata.moc"
