#include "LedgerWalkScreens.h"

#include "app/AppScreens.h"
#include "assets/funds/MyFoundDetailViewController.h"
#include "assets/records/PurchaseRecordCells.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/Pricing.h"
#include "tests/support/ReadyAccountFixture.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QDateTime>
#include <QTimeZone>

#include <numeric>

using WorldReading::shanghai;

// What the money screens show of the world's one ledger: a follow-buy's fund orders, a sale waiting for its money,
// the seeded programme order settling, histories that start where the account did, the cash account's daily income
// and the one day a form and its result promise. The ready account's clock stands on a Tuesday, 09:00.
class TestLedgerScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_fixture->close(); }

    void followBuyIsFundOrders();
    void pendingRedemptionStaysInTheTotal();
    void seededProgrammeOrderSettles();
    void programmeOrderAgreesOnItsScreens_data();
    void programmeOrderAgreesOnItsScreens();
    void historiesStartWhereTheAccountStarted();
    void cashIncomeIsPaidEveryDay();
    void formAndResultPromiseOneTradingDay();
    void newAccountsRoadAgreesOnItsScreens();
    void aCategoryIsTheRowsItShows();

private:
    using Screens = LedgerWalkScreens;

    Screens::RealAccount realAccount() {
        Screens::RealAccount shown;
        return m_screens->realAccount(&shown) ? shown : Screens::RealAccount{-1, -1, -1, -1, -1, -1};
    }
    // The seeded programme order's row in the records' page, "全部交易" 0 or "确认中" 1; an empty row when it is not
    // there.
    DealItemModel seededProgramme(int page) {
        for (const DealItemModel &row : deals(page)) {
            if (row.programmeName == u"澄岚稳健配置组合")
                return row;
        }
        return DealItemModel();
    }
    // The records' rows of a page, "全部交易" 0 or "确认中" 1.
    QList<DealItemModel> deals(int page) {
        QList<DealItemModel> rows;
        m_screens->deals(page, &rows);
        return rows;
    }
    // 实盘账户, 基金 and 我购买的组合 show the world's figures, rendered as `name`, and agree with one another and with
    // the cash account: the account's 昨日收益 and 累计收益 are its funds', its programmes' and its cash's, and its
    // 累计收益 is its worth less the money `brought` from the card.
    void agreeOnScreens(const QString &name, qint64 brought);
    // 基金's, or 我购买的组合's, header is what its rows show added up: 当前市值, 昨日收益 and, where the rows show it,
    // 累计收益. The rows, as they stand.
    QList<Screens::CategoryRow> addsUp(bool programmes, const QString &name);
    // The opening of the exchanges on the fixture's Tuesday, `days` days on.
    void openingAfter(int days) {
        m_fixture->server->world().setNow(ReadyAccountFixture::WorldNow + days * 86400 + 30 * 60);
    }

    std::unique_ptr<ReadyAccountFixture> m_fixture;
    std::unique_ptr<Screens> m_screens;
};

void TestLedgerScreens::initTestCase() {
    m_fixture = std::make_unique<ReadyAccountFixture>();
    registerAppScreens();
}

void TestLedgerScreens::init() {
    m_fixture->reset();
    m_screens = std::make_unique<Screens>(*m_fixture->server, m_fixture->nav);
}

// From the cash account a follow-buy of 1,000.00 buys the portfolio's two funds and says it skips its cash fund:
// both are orders in the records, waiting for their shares, and the account's total does not move.
void TestLedgerScreens::followBuyIsFundOrders() {
    const Screens::RealAccount before = realAccount();
    QList<BuyProFundModel> rows;
    QList<BuyProFundModel> portfolio;
    const Screens::Placed placed = m_screens->followBuy(QStringLiteral("2001"), 100000, true, &rows, &portfolio);
    QVERIFY2(placed.error.isEmpty(), qPrintable(placed.error));
    renderToPng(m_fixture->window.get(), "ledger-follow-buy-detail");
    QStringList shown;
    for (const BuyProFundModel &row : rows)
        shown.append(row.fund_code + u' ' + row.amount + u' ' + row.status_name);
    QCOMPARE(shown,
             QStringList({"510301 369.10 确认中", "520101 377.90 确认中", "000000 253.00 已在zev中,不重复买入"}));

    const QList<DealItemModel> listed = deals(0);
    QVERIFY(listed.size() >= 2);
    QCOMPARE(listed.at(0).fundName + u' ' + listed.at(0).amount + u' ' + listed.at(0).isFinish,
             QString("星桥科技先锋 377.90 0"));
    QCOMPARE(listed.at(1).fundName + u' ' + listed.at(1).amount + u' ' + listed.at(1).isFinish,
             QString("青屿纯债A 369.10 0"));

    const Screens::RealAccount after = realAccount();
    renderToPng(m_fixture->window.get(), "ledger-real-account-after-follow-buy");
    QCOMPARE(after.cash, before.cash - 74700);
    QCOMPARE(after.pending, before.pending + 74700);
    QCOMPARE(after.total, before.total);
}

// A sale's money is on its way until the next opening pays it: the total keeps it as money awaiting confirmation.
void TestLedgerScreens::pendingRedemptionStaysInTheTotal() {
    const Screens::RealAccount before = realAccount();
    qint64 balance = 0;
    qint64 lastIncome = 0;
    qint64 income = 0;
    QVERIFY(m_screens->cashAccount(&balance, &lastIncome, &income));
    const Screens::Placed sold = m_screens->sell(QStringLiteral("960004"), 40000);
    QVERIFY2(sold.error.isEmpty(), qPrintable(sold.error));
    const Screens::RealAccount selling = realAccount();
    renderToPng(m_fixture->window.get(), "ledger-real-account-pending-redemption");
    QVERIFY(qAbs(selling.total - before.total) <= 1);
    QVERIFY(selling.funds < before.funds);
    QCOMPARE(selling.pending - before.pending, before.funds - selling.funds);
    QCOMPARE(selling.cash, before.cash);

    // Wednesday's opening pays it: its money less the fee is in the cash account.
    openingAfter(1);
    PurchaseRecordViewController *order = m_screens->order(sold.deal);
    QVERIFY(order);
    QCOMPARE(order->fundDetailModel()->marking_status, QString("3"));
    const qint64 paid = Screens::cents(order->fundDetailModel()->confirm_amount);
    QVERIFY(paid > 0);
    // With the income of the days in between.
    qint64 incomeNow = 0;
    QVERIFY(m_screens->cashAccount(&balance, &lastIncome, &incomeNow));
    QCOMPARE(balance, before.cash + paid + incomeNow - income);
    QVERIFY(deals(1).isEmpty());
}

// The programme order the account was seeded with, paid last evening after 15:00, counts on Tuesday and waits for
// its shares until Wednesday's opening; it is held from then, as a new one is. Meanwhile it is money on its way, as
// is yesterday's buy, at what its shares are worth since Monday's net value is out.
void TestLedgerScreens::seededProgrammeOrderSettles() {
    DealItemModel row = seededProgramme(0);
    QCOMPARE(row.isFinish, QString("0"));
    QVERIFY(row.orderSn.startsWith("PO"));
    QVERIFY(!seededProgramme(1).orderId.isEmpty());
    const Screens::RealAccount before = realAccount();
    const QJsonObject yesterdays =
        m_fixture->truth(QStringLiteral("userassets/transactionDetail"),
                         {{QStringLiteral("detailId"), QStringLiteral("60006")}, {QStringLiteral("ttyId"), "TH6"}});
    QCOMPARE(yesterdays.value(QLatin1String("fund_code")).toString(), QString("960002"));
    const qint64 shares = Screens::cents(yesterdays.value(QLatin1String("reckon_fund_net_share")).toString());
    const qint64 net = std::llround(yesterdays.value(QLatin1String("reckon_fund_net")).toString().toDouble() * 10000);
    QVERIFY(shares > 0);
    QCOMPARE(before.pending, 500000 + Pricing::worth(shares, NetValue(net)));

    openingAfter(1);
    row = seededProgramme(0);
    QCOMPARE(row.isFinish, QString("1"));
    QVERIFY(seededProgramme(1).orderId.isEmpty());
    DealRecordViewController *record = m_screens->programmeRecord(row);
    QVERIFY(record);
    renderToPng(m_fixture->window.get(), "ledger-seeded-programme-record");
    QCOMPARE(record->fundlist().size(), qsizetype(2));
    for (const FundModel &fund : record->fundlist())
        QCOMPARE(fund.status, QString("确认成功"));
    qint64 programmes = 0;
    QVERIFY(m_screens->programmes(&programmes));
    // Bought at Tuesday's net values, which are the latest: worth what was paid, to the cent of each fund's rounding.
    QVERIFY(programmes <= 500000 && programmes >= 499998);
    QCOMPARE(realAccount().pending, 0);
}

// The seeded programme order of 5,000.00 tells one worth on every screen that shows it: awaiting its shares what
// was paid, confirmed what its shares are worth at the net value they were bought at, a day on what the price move
// made of them. Its funds add up to its 总市值, its card and 我购买的组合 say the same, and its record paid what it
// bought.
void TestLedgerScreens::programmeOrderAgreesOnItsScreens_data() {
    QTest::addColumn<int>("days");
    QTest::newRow("awaiting its shares") << 0;
    QTest::newRow("its shares confirmed") << 1;
    QTest::newRow("a price move on") << 2;
}

void TestLedgerScreens::programmeOrderAgreesOnItsScreens() {
    QFETCH(int, days);
    // Read first: the account's history is seeded as its books are first read.
    const DealItemModel row = seededProgramme(0);
    QVERIFY(!row.orderId.isEmpty());
    if (days > 0)
        openingAfter(days);
    Screens::ProgrammeOrder shown;
    QVERIFY(m_screens->programmeOrder(row.orderId, &shown));
    renderToPng(m_fixture->window.get(), QStringLiteral("ledger-programme-order-%1").arg(days));
    QCOMPARE(shown.funds.size(), qsizetype(2));
    QCOMPARE(std::accumulate(shown.funds.cbegin(), shown.funds.cend(), qint64(0)), shown.worth);
    QCOMPARE(shown.card, shown.worth);
    QCOMPARE(shown.holdings, shown.worth);
    // 实盘账户's total holds the programmes, which none of its rows shows: what its rows leave of it is what
    // 我购买的组合 shows, to the cent.
    if (days > 0) {
        const Screens::RealAccount real = realAccount();
        QCOMPARE(real.total - real.cash - real.funds - real.pending, shown.holdings);
    }
    QCOMPARE(shown.bought, 500000);
    if (days == 0)
        QCOMPARE(shown.worth, 500000);
    else if (days == 1)
        QVERIFY(shown.worth >= 499998 && shown.worth <= 500000);
    else
        QVERIFY(shown.worth != 500000);

    DealRecordViewController *record = m_screens->programmeRecord(row);
    QVERIFY(record);
    qint64 paid = 0;
    for (const FundModel &fund : record->fundlist())
        paid += Screens::cents(fund.fundAmount);
    QCOMPARE(paid, shown.bought);
}

// The asset chart starts on the day the account's first money came, at most a month back, and a new account's on
// today alone; a holding's profit history starts on the day its shares were confirmed.
void TestLedgerScreens::historiesStartWhereTheAccountStarted() {
    RichChangeModel figures;
    QList<RichChangeChartModel> points;
    QVERIFY(m_screens->assetChart(&figures, &points));
    QCOMPARE(points.size(), 30);
    QCOMPARE(Screens::cents(points.last().profitPrice), Screens::cents(figures.marketCap));

    Screens::Placed bought = m_screens->buy(QStringLiteral("960003"), 100000, false);
    QVERIFY2(bought.error.isEmpty(), qPrintable(bought.error));
    openingAfter(1);
    MyFundModel held;
    held.code = QStringLiteral("960003");
    held.name = QStringLiteral("澄岚稳泰纯债债券A");
    held.fund_money_type = QStringLiteral("0");
    auto *page = new MyFoundDetailViewController;
    page->setBuilder(QStringLiteral("real"));
    page->setPassValue(QVariant::fromValue(held));
    m_fixture->nav->popToRootViewController(false);
    m_fixture->nav->pushViewController(page, false);
    WAIT_VERIFY(!page->fundModel().fundStatus.isEmpty());
    // Confirmed this morning: one point, today's, the fee it cost.
    QCOMPARE(page->valueArray().size(), 1);
    QVERIFY(qAbs(Screens::cents(page->valueArray().first()) + bought.fee) <= 1);

    m_fixture->signIn(QStringLiteral("13800138001"));
    QVERIFY(m_screens->assetChart(&figures, &points));
    renderToPng(m_fixture->window.get(), "ledger-asset-chart-new-account");
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.first().dateTime.left(10), QString("2026-12-16"));
    QCOMPARE(points.first().profitPrice, QString("0.00"));
}

// The cash account earns every day and is paid as the day ends, as "每日结息" records: on Tuesday morning its
// 昨日收益 is Monday's record, its income so far what the records add up to; a top-up adds none of it and earns from
// its confirmation, so Tuesday's income, Wednesday's 昨日收益, is on the cash that was there all day.
void TestLedgerScreens::cashIncomeIsPaidEveryDay() {
    qint64 balance = 0;
    qint64 lastIncome = 0;
    qint64 income = 0;
    QVERIFY(m_screens->cashAccount(&balance, &lastIncome, &income));
    QList<AmountRecordInfo> records;
    QVERIFY(m_screens->cashRecords(AssetsApi::CashFlow::Income, &records));
    qint64 listed = 0;
    for (const AmountRecordInfo &record : records) {
        QCOMPARE(record.amount_name, QString("每日结息"));
        listed += Screens::cents(record.amount);
    }
    QCOMPARE(listed, income);
    QVERIFY(lastIncome > 0);
    QCOMPARE(Screens::cents(records.first().amount), lastIncome);

    const Screens::Placed topUp = m_screens->transfer(true, 80000);
    QVERIFY2(topUp.error.isEmpty(), qPrintable(topUp.error));
    qint64 afterBalance = 0;
    qint64 afterLast = 0;
    qint64 afterIncome = 0;
    QVERIFY(m_screens->cashAccount(&afterBalance, &afterLast, &afterIncome));
    QCOMPARE(afterBalance, balance + 80000);
    QCOMPARE(afterIncome, income);
    QCOMPARE(afterLast, lastIncome);

    m_fixture->server->world().setNow(ReadyAccountFixture::WorldNow + 15 * 3600 + 30 * 60);
    QVERIFY(m_screens->cashAccount(&afterBalance, &afterLast, &afterIncome));
    const double tuesdays = m_fixture->server->world()
                                .text("SELECT wan FROM money_yields WHERE code = '000000' AND day = '2026-12-15'")
                                .toDouble();
    QVERIFY(tuesdays > 0);
    QCOMPARE(afterLast, std::llround(double(balance) * tuesdays / 10000));
    QCOMPARE(afterIncome, income + afterLast);
    QCOMPARE(afterBalance, balance + 80000 + afterLast);
    QVERIFY(m_screens->cashRecords(AssetsApi::CashFlow::Income, &records));
    QCOMPARE(records.first().amount_name, QString("每日结息"));
    QCOMPARE(Screens::cents(records.first().amount), afterLast);
    renderToPng(m_fixture->window.get(), "ledger-cash-income-records");
}

// On the eve of the National Day holiday every form promises the trading day its result shows: the sale's money,
// the top-up's first income and the withdraw's arrival; and a withdraw, once paid out, shows on the records as done.
void TestLedgerScreens::formAndResultPromiseOneTradingDay() {
    m_fixture->server->startOver(shanghai("2026-09-30 10:00"));
    // A world of another day is seeded afresh, its accounts with credentials of their own.
    m_fixture->signIn(QStringLiteral("13800138000"));
    const Screens::Placed sold = m_screens->sell(QStringLiteral("960004"), 20000);
    QVERIFY2(sold.error.isEmpty(), qPrintable(sold.error));
    QCOMPARE(sold.promised, QString("10-08"));
    PurchaseRecordViewController *order = m_screens->order(sold.deal);
    QVERIFY(order);
    QCOMPARE(Screens::stepTime(order, 2), QString("10-08 周四"));
    // Until its trade day's net value is out, the record's net value is the latest, dated its own day.
    const auto netOf = [this](const char *day) {
        return m_fixture->server->world().text(
            "SELECT printf('%.4f', net) FROM fund_nets WHERE code = '960004' AND day = ?", {QLatin1String(day)});
    };
    QCOMPARE(order->fundDetailModel()->fund_net, netOf("2026-09-29"));
    QCOMPARE(order->fundDetailModel()->fund_net_date, QString::number(shanghai("2026-09-29 00:00")));
    renderToPng(m_fixture->window.get(), "ledger-sale-promise");

    const Screens::Placed topUp = m_screens->transfer(true, 60000);
    QVERIFY2(topUp.error.isEmpty(), qPrintable(topUp.error));
    QCOMPARE(topUp.promised, QString("10-09"));
    QCOMPARE(topUp.deal.createDate, QString("10-09"));
    const Screens::Placed withdraw = m_screens->transfer(false, 30000);
    QVERIFY2(withdraw.error.isEmpty(), qPrintable(withdraw.error));
    QCOMPARE(withdraw.promised, QString("10-09"));
    QCOMPARE(withdraw.deal.createDate, QString("10-09"));

    m_fixture->server->world().setNow(shanghai("2026-10-09 09:30"));
    // Confirmed after the holiday at the net value of its trade day, dated that day and not the day it was confirmed.
    order = m_screens->order(sold.deal);
    QVERIFY(order);
    QCOMPARE(order->fundDetailModel()->marking_status, QString("3"));
    const QString eve = netOf("2026-09-30");
    QVERIFY(!eve.isEmpty());
    auto *net = qobject_cast<PurchaseRecordTableViewCell3 *>(order->tableView()->cellForRow({2, 2}));
    QVERIFY(net);
    QCOMPARE(net->titleLB()->text() + u'|' + net->detailLB()->text(), QStringLiteral("确认净值|%1(09-30)").arg(eve));
    QList<AmountRecordInfo> out;
    QVERIFY(m_screens->cashRecords(AssetsApi::CashFlow::Out, &out));
    QCOMPARE(out.first().recordId, withdraw.recordId);
    QCOMPARE(out.first().amount_type, QString("1"));
    renderToPng(m_fixture->window.get(), "ledger-cash-records-after-payout");
}

// A new account's road on the screens: on a Monday a top-up of 5,000.00, 3,000.00 of 960004 and 1,000.00 of the money
// fund bought by card, programme 1001 for 2,000.00 and a follow-buy of 2001 for 1,000.00, both by card; on Wednesday
// 300.00 shares of 960004 sold and 600.00 withdrawn; on Friday the programme's 510301 sold. Seen on Tuesday, Thursday
// and the Monday after, the screens agree; the money fund, held on its own, by the follow-buy and in the programme,
// earns.
void TestLedgerScreens::newAccountsRoadAgreesOnItsScreens() {
    DevServer &server = *m_fixture->server;
    server.startOver(shanghai("2026-12-14 10:00"));
    const WorldSession fresh = WorldSession::signIn(server, QStringLiteral("13800138001"));
    QCOMPARE(
        fresh.post(QStringLiteral("account/BandCard"), WorldSession::newAccountsCard(QLatin1String(Screens::Password))),
        QString("100 实名认证成功"));
    m_fixture->signIn(QStringLiteral("13800138001"));

    const QString toppedUp = m_screens->transfer(true, 500000).error;
    QVERIFY2(toppedUp.isEmpty(), qPrintable(toppedUp));
    const QString equities = m_screens->buy(QStringLiteral("960004"), 300000, false).error;
    QVERIFY2(equities.isEmpty(), qPrintable(equities));
    const QString moneyFund = m_screens->buy(QStringLiteral("000000"), 100000, false).error;
    QVERIFY2(moneyFund.isEmpty(), qPrintable(moneyFund));
    const Screens::Placed programme = m_screens->programme(QStringLiteral("1001"), 200000, false);
    QVERIFY2(programme.error.isEmpty(), qPrintable(programme.error));
    QList<BuyProFundModel> rows;
    QList<BuyProFundModel> portfolio;
    const QString followed = m_screens->followBuy(QStringLiteral("2001"), 100000, false, &rows, &portfolio).error;
    QVERIFY2(followed.isEmpty(), qPrintable(followed));
    QCOMPARE(rows.size(), qsizetype(3));
    server.world().setNow(shanghai("2026-12-15 10:00"));
    agreeOnScreens(QStringLiteral("tuesday"), 1200000);
    if (QTest::currentTestFailed())
        return;

    server.world().setNow(shanghai("2026-12-16 10:00"));
    const QString sold = m_screens->sell(QStringLiteral("960004"), 30000).error;
    QVERIFY2(sold.isEmpty(), qPrintable(sold));
    const QString withdrawn = m_screens->transfer(false, 60000).error;
    QVERIFY2(withdrawn.isEmpty(), qPrintable(withdrawn));
    server.world().setNow(shanghai("2026-12-17 10:00"));
    agreeOnScreens(QStringLiteral("thursday"), 1140000);
    if (QTest::currentTestFailed())
        return;

    server.world().setNow(shanghai("2026-12-18 10:00"));
    const User *user = User::shareInstance();
    QCOMPARE(WorldSession({server, user->userId, user->userAuthStr})
                 .post(QStringLiteral("userAssets/postRedemptionOrderFund"),
                       {{QStringLiteral("orderId"), programme.deal.orderId},
                        {QStringLiteral("fundCode"), QStringLiteral("510301")},
                        {QStringLiteral("password"), QLatin1String(Screens::Password)}}),
             QString("100 赎回申请已提交"));
    server.world().setNow(shanghai("2026-12-21 10:00"));
    agreeOnScreens(QStringLiteral("monday"), 1140000);
    if (QTest::currentTestFailed())
        return;

    // The money fund's own page says what its row says, with its seven-day yield where another fund shows its day's
    // rise, and charts that yield.
    QList<MyFundModel> held;
    qint64 worth = 0;
    QVERIFY(m_screens->heldFunds(&worth, &held));
    const auto money = std::find_if(held.cbegin(), held.cend(),
                                    [](const MyFundModel &fund) { return fund.code == QLatin1String("000000"); });
    QVERIFY(money != held.cend());
    auto *page = new MyFoundDetailViewController;
    page->setBuilder(QStringLiteral("real"));
    page->setPassValue(QVariant::fromValue(*money));
    m_fixture->nav->popToRootViewController(false);
    m_fixture->nav->pushViewController(page, false);
    // The row handed over has every figure; the page's own reply brings the chart.
    WAIT_VERIFY(!page->valueArray().isEmpty());
    renderToPng(m_fixture->window.get(), "ledger-road-monday-money-fund");
    QCOMPARE(page->fundModel().countAmount, money->countAmount);
    QCOMPARE(page->fundModel().lastProfit, money->lastProfit);
    QCOMPARE(page->fundModel().countProfit, money->countProfit);
    const QJsonObject yield =
        m_fixture->truth(QStringLiteral("fund/GetMoneyFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("000000")}})
            .value(QLatin1String("sevenRateInfo"))
            .toObject();
    QCOMPARE(page->fundModel().lastRise, yield.value(QLatin1String("YIELD7DAY")).toString());
    QCOMPARE(page->valueArray().size(), 7);
    QCOMPARE(page->valueArray().last(), page->fundModel().lastRise);
}

// A fund sold in full keeps its row, marked 已卖出, while its last day is still 昨日: the morning after the sale of all
// of 960004 on Tuesday, 基金's 当前市值 and 昨日收益, the fee of the sale in it, are what its rows show added up, as
// 实盘账户's 基金 row says too; the morning after that the row is gone and the rows still add up. The seeded programme
// order redeemed in full keeps its card, whose 总收益 is still 我购买的组合's, and the cards add up on every morning.
void TestLedgerScreens::aCategoryIsTheRowsItShows() {
    const DealItemModel programme = seededProgramme(0);
    QVERIFY(!programme.orderId.isEmpty());
    const qint64 morning = ReadyAccountFixture::WorldNow + 3600;
    m_fixture->server->world().setNow(morning);
    QList<MyFundModel> held;
    qint64 worth = 0;
    QVERIFY(m_screens->heldFunds(&worth, &held));
    const auto sold = std::find_if(held.cbegin(), held.cend(),
                                   [](const MyFundModel &fund) { return fund.code == QLatin1String("960004"); });
    QVERIFY(sold != held.cend());
    const Screens::Placed sale = m_screens->sell(sold->code, Screens::cents(sold->share));
    QVERIFY2(sale.error.isEmpty(), qPrintable(sale.error));

    m_fixture->server->world().setNow(morning + 86400);
    QList<Screens::CategoryRow> rows = addsUp(false, QStringLiteral("wednesday"));
    const auto soldRow = std::find_if(rows.cbegin(), rows.cend(), [](const Screens::CategoryRow &row) {
        return row.name.contains(QLatin1String("960004"));
    });
    QVERIFY(soldRow != rows.cend());
    QCOMPARE(soldRow->amount, QString("0.00元(已卖出)"));
    QVERIFY(soldRow->last != 0);
    Screens::Header funds;
    QVERIFY(m_screens->fundsHeader(&funds));
    QCOMPARE(realAccount().funds, funds.worth);
    const User *user = User::shareInstance();
    QCOMPARE(WorldSession({*m_fixture->server, user->userId, user->userAuthStr})
                 .post(QStringLiteral("userAssets/postRedemptionOrderFund"),
                       {{QStringLiteral("orderId"), programme.orderId},
                        {QStringLiteral("password"), QLatin1String(Screens::Password)}}),
             QString("100 赎回申请已提交"));

    m_fixture->server->world().setNow(morning + 2 * 86400);
    rows = addsUp(false, QStringLiteral("thursday"));
    QVERIFY(std::none_of(rows.cbegin(), rows.cend(),
                         [](const Screens::CategoryRow &row) { return row.name.contains(QLatin1String("960004")); }));
    const QList<Screens::CategoryRow> cards = addsUp(true, QStringLiteral("thursday"));
    QCOMPARE(cards.size(), qsizetype(1));
    QCOMPARE(cards.first().amount, QString("0.00"));
    QVERIFY(cards.first().last != 0 && cards.first().count != 0);
    m_fixture->server->world().setNow(morning + 3 * 86400);
    QCOMPARE(addsUp(true, QStringLiteral("friday")).size(), qsizetype(1));
}

QList<LedgerWalkScreens::CategoryRow> TestLedgerScreens::addsUp(bool programmes, const QString &name) {
    Screens::Header header;
    QList<Screens::CategoryRow> rows;
    const bool shown = programmes ? m_screens->programmeCards(&header, &rows) : m_screens->fundRows(&header, &rows);
    renderToPng(m_fixture->window.get(),
                QStringLiteral("ledger-category-%1-%2").arg(programmes ? u"programmes" : u"funds", name));
    if (!shown) {
        QTest::qFail("the category's page did not open", __FILE__, __LINE__);
        return rows;
    }
    Screens::Header added;
    for (const Screens::CategoryRow &row : std::as_const(rows))
        added = {added.worth + Screens::cents(row.amount), added.last + row.last, added.count + row.count};
    const auto figures = [programmes](const Screens::Header &shown) {
        return QStringList{Screens::yuan(shown.worth), Screens::yuan(shown.last),
                           programmes ? Screens::yuan(shown.count) : QString()};
    };
    if (figures(added) != figures(header))
        QTest::qFail(qPrintable(QStringLiteral("%1: the header shows %2, its rows add up to %3")
                                    .arg(name, figures(header).join(u' '), figures(added).join(u' '))),
                     __FILE__, __LINE__);
    return rows;
}

void TestLedgerScreens::agreeOnScreens(const QString &name, qint64 brought) {
    const QJsonObject account = m_fixture->truth(AssetsApi::UserAssetsPath);
    const QJsonValue assets = account.value(QLatin1String("assets"));
    const auto figures = [](const QJsonValue &object) {
        return QStringList{object[QLatin1String("countAmount")].toString(),
                           object[QLatin1String("lastProfit")].toString(),
                           object[QLatin1String("countProfit")].toString()};
    };
    const auto shown = [](const Screens::Header &header) {
        return QStringList{Screens::yuan(header.worth), Screens::yuan(header.last), Screens::yuan(header.count)};
    };

    const Screens::RealAccount real = realAccount();
    renderToPng(m_fixture->window.get(), QStringLiteral("ledger-road-%1-real-account").arg(name));
    QCOMPARE(shown({real.total, real.lastProfit, real.countProfit}), figures(assets));
    Screens::Header funds;
    QVERIFY(m_screens->fundsHeader(&funds));
    renderToPng(m_fixture->window.get(), QStringLiteral("ledger-road-%1-funds").arg(name));
    QCOMPARE(shown(funds), figures(m_fixture->truth(AssetsApi::FundAssetsPath).value(QLatin1String("assets"))));
    Screens::Header programmes;
    QVERIFY(m_screens->programmesHeader(&programmes));
    renderToPng(m_fixture->window.get(), QStringLiteral("ledger-road-%1-programmes").arg(name));
    QCOMPARE(shown(programmes),
             figures(m_fixture->truth(AssetsApi::ProgrammeAssetsPath).value(QLatin1String("assets"))));
    qint64 balance = 0;
    qint64 lastIncome = 0;
    qint64 income = 0;
    QVERIFY(m_screens->cashAccount(&balance, &lastIncome, &income));
    QCOMPARE(balance, real.cash);
    QCOMPARE(real.funds, funds.worth);
    QCOMPARE(real.lastProfit, funds.last + programmes.last + lastIncome);
    QCOMPARE(real.countProfit, funds.count + programmes.count + income);
    QCOMPARE(real.countProfit, real.total - brought);
    // The money fund is held as a fund and earns from the day after its shares are confirmed.
    QList<MyFundModel> held;
    qint64 worth = 0;
    QVERIFY(m_screens->heldFunds(&worth, &held));
    const auto money = std::find_if(held.cbegin(), held.cend(),
                                    [](const MyFundModel &fund) { return fund.code == QLatin1String("000000"); });
    QVERIFY(money != held.cend());
    if (name != QLatin1String("tuesday"))
        QVERIFY(Screens::cents(money->countProfit) > 0);
}

ORBELUNE_TEST_MAIN(TestLedgerScreens)
#include "tst_ledgerscreens.moc"
