/*
 * Checks how an order's progress is worked out and shown, first on the OrderProgress model alone,
 * then on the order page in a running app. The model tests build a deal and an optional detail
 * reply by hand and compare the steps, figures, sections and notice derived from them. The page
 * tests open an order, or place one through the payment page, and compare the cells with fixed
 * texts or with the test server's own answer. All of them share one fixture, which is reset before
 * each run, so a test may count requests from zero and must not rely on what an earlier one left
 * behind.
 */
#include "RecordsTesting.h"
#include "core/toolbox/Utils.h"

#include "assets/records/OrderProgress.h"
#include "assets/records/PurchaseRecordCells.h"
#include "assets/records/PurchaseRecordTableViewCell2.h"
#include "assets/records/PurchaseRecordViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "devserver/world/Pricing.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "trading/pay/PayMentCells.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/pay/PaySelectView.h"
#include "trading/sheet/WithDrawFooterView.h"

// QtTest runs the private slots in the order they are declared and feeds a test from the slot of
// the same name ending in _data. Renaming one of such a pair without the other leaves the test
// without its rows.
class TestOrderProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The fixture is built once, so the asset screens are registered once for the whole run rather
    // than for each test.
    void initTestCase() { m_fixture = std::make_unique<RecordsFixture>(); }
    // QtTest calls this before each data row as well as before each plain test, so two rows of one
    // table do not share a server either.
    void init() { m_fixture->reset(); }
    // This runs even when a check has failed and left the test function early, so the tests need
    // no closing code of their own.
    void cleanup() { m_fixture->close(); }

    void progressModel_data();
    void progressModel();
    void aNetValueReadsTheDayItIsOf_data();
    void aNetValueReadsTheDayItIsOf();
    void freshBuyShowsItsProgressAndCancels();
    void stoppedOrders_data();
    void stoppedOrders();
    void confirmedSale();
    void cardBuySaysTheBankWasDebited();
    void cardBuyCancelsBackToTheCard();
    void refusedDetailSaysSoAndOffersARetry();
    void backGoesToTheStep_data();
    void backGoesToTheStep();

private:
    // Opens the order page and returns only once the detail reply has been taken in, so callers
    // may read cells and fundDetailModel() at once. An order whose detail is refused never gets
    // there, which is why the refusal test opens its page directly.
    PurchaseRecordViewController *openOrder(const DealItemModel &deal, const QVariantMap &passDic = {}) {
        auto *page = m_fixture->open<PurchaseRecordViewController>("PurchaseRecordViewController", deal, passDic);
        waitOrFail([page] { return page->fundDetailModel().has_value(); });
        return page;
    }
    // Gives the visible label texts of one cell joined by "|". A row that has no cell gives an
    // empty string, so the caller's check fails on the text instead of reading through a null
    // pointer.
    static QString cellTexts(PurchaseRecordViewController *page, int section, int row) {
        TableViewCell *cell = page->tableView()->cellForRow({section, row});
        return cell ? RecordsFixture::texts(cell) : QString();
    }

    std::unique_ptr<RecordsFixture> m_fixture;
};

// The rows go through the marking status for a buy (trade type 022), a subscription (020) and a
// sale, then through stopped orders and the amount limit of the notice. An empty trade type stands
// for a page whose reply has not come yet.
void TestOrderProgress::progressModel_data() {
    QTest::addColumn<QString>("amountType");
    QTest::addColumn<QString>("tradeType");
    QTest::addColumn<QString>("isFinish");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("marking");
    QTest::addColumn<QString>("isMessage");
    QTest::addColumn<QString>("titles");
    // One digit per step in step order: "1100" means that the first two of four steps are reached.
    // In the rows with a reply the number of ones equals the marking status.
    QTest::addColumn<QString>("reached");
    // Per step: "t" its upper line red, "b" its lower line red, "x" a line hidden.
    QTest::addColumn<QString>("lines");
    // The number of name and value pairs the model gives: none at marking 1, two once the order is
    // estimated, four once it is confirmed.
    QTest::addColumn<int>("figures");
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("notice");

    const QString buySteps = "申请已受理|确认净值和预估份额|份额确认，开始计算收益|查看收益";
    // With no reply the model still lays out four steps and three sections, so the page has a
    // shape to draw, but no step counts as reached.
    QTest::newRow("buy before any reply") << "1"
                                          << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "" << buySteps << "0000"
                                          << "x|-|-|x" << 0 << 3 << false;
    // The reply asks for the notice and the deal has no amount of its own, so nothing holds the
    // notice back.
    QTest::newRow("buy accepted") << "1"
                                  << "022"
                                  << "0"
                                  << ""
                                  << "1"
                                  << "1" << buySteps << "1000"
                                  << "x|-|-|x" << 0 << 3 << true;
    QTest::newRow("buy estimated") << "1"
                                   << "022"
                                   << "0"
                                   << ""
                                   << "2"
                                   << "0" << buySteps << "1100"
                                   << "xb|t|-|x" << 2 << 3 << false;
    // At marking 3 the third step is titled 查看收益, the same as the fourth. At marking 4, in the
    // next row, it has its longer title again.
    QTest::newRow("buy confirmed") << "1"
                                   << "022"
                                   << "1"
                                   << ""
                                   << "3"
                                   << "0"
                                   << "申请已受理|确认净值和预估份额|查看收益|查看收益"
                                   << "1110"
                                   << "xb|tb|t|x" << 4 << 3 << false;
    QTest::newRow("buy with profit") << "1"
                                     << "022"
                                     << "1"
                                     << ""
                                     << "4"
                                     << "0" << buySteps << "1111"
                                     << "xb|tb|tb|tx" << 4 << 3 << false;
    // A subscription has three steps. The titles end in "|" because the third step has an empty
    // title until the order is confirmed; the next row shows it filled.
    QTest::newRow("subscription estimated") << "1"
                                            << "020"
                                            << "0"
                                            << ""
                                            << "2"
                                            << "0"
                                            << "申请已受理|基金成立,确认份额|"
                                            << "110"
                                            << "xb|t|x" << 2 << 3 << false;
    QTest::newRow("subscription confirmed") << "1"
                                            << "020"
                                            << "1"
                                            << ""
                                            << "3"
                                            << "0"
                                            << "申请已受理|基金成立,确认份额|查看收益"
                                            << "111"
                                            << "xb|tb|tx" << 4 << 3 << false;
    // The reply asks for the notice here too, yet none is shown: a sale does not get it, whatever
    // is_message says.
    QTest::newRow("sale estimated") << "2"
                                    << "022"
                                    << "0"
                                    << ""
                                    << "2"
                                    << "1"
                                    << "申请已受理|确认净值和预估金额|卖出金额到账(zev账号)"
                                    << "110"
                                    << "xb|t|x" << 2 << 3 << false;
    QTest::newRow("sale paid out") << "2"
                                   << "022"
                                   << "1"
                                   << ""
                                   << "3"
                                   << "1"
                                   << "申请已受理|确认净值和预估金额|卖出金额到账(zev账号)"
                                   << "111"
                                   << "xb|tb|tx" << 4 << 3 << false;
    // A stopped order has two sections instead of three. Cancelled (-1) also drops the notice,
    // although the reply asks for it and 300 is below the limit.
    QTest::newRow("cancelled small buy") << "1"
                                         << "022"
                                         << "-1"
                                         << "300"
                                         << "1"
                                         << "1" << buySteps << "1000"
                                         << "x|-|-|x" << 0 << 2 << false;
    // The same order failed (-2) instead of cancelled keeps the notice, so the two stopped states
    // must not be treated as one.
    QTest::newRow("failed small buy") << "1"
                                      << "022"
                                      << "-2"
                                      << "300"
                                      << "1"
                                      << "1" << buySteps << "1000"
                                      << "x|-|-|x" << 0 << 2 << true;
    // The limit itself still counts: 500.00 shows the notice, while 500.01 in the next row does
    // not. The two rows differ in nothing else, so they pin the comparison to the cent.
    QTest::newRow("listed buy of 500") << "1"
                                       << "022"
                                       << "0"
                                       << "500.00"
                                       << "1"
                                       << "1" << buySteps << "1000"
                                       << "x|-|-|x" << 0 << 3 << true;
    QTest::newRow("listed buy above 500") << "1"
                                          << "022"
                                          << "0"
                                          << "500.01"
                                          << "1"
                                          << "1" << buySteps << "1000"
                                          << "x|-|-|x" << 0 << 3 << false;
}

// Turns the model's steps into the same short strings the table uses, so that one row describes a
// whole progress bar and a failure prints it in readable form.
void TestOrderProgress::progressModel() {
    QFETCH(QString, amountType);
    QFETCH(QString, tradeType);
    QFETCH(QString, isFinish);
    QFETCH(QString, amount);
    QFETCH(QString, marking);
    QFETCH(QString, isMessage);
    QFETCH(QString, titles);
    QFETCH(QString, reached);
    QFETCH(QString, lines);
    QFETCH(int, figures);
    QFETCH(int, sections);
    QFETCH(bool, notice);

    DealItemModel item = RecordsFixture::deal(amountType, "TT1", "70001", isFinish, amount);
    std::optional<FundDealDetailModel> detail;
    // The detail stays unset when the row has no trade type, which is a different input from a
    // detail with empty fields.
    if (!tradeType.isEmpty()) {
        detail = FundDealDetailModel();
        detail->trade_type = tradeType;
        detail->marking_status = marking;
        detail->is_message = isMessage;
        // Each reply carries an estimated net value, so the 0 figures of the accepted orders come
        // from their state and not from a missing value.
        detail->reckon_fund_net = "1.25";
    }
    const OrderProgress progress(item, detail);
    QStringList shownTitles;
    QString shownReached;
    QStringList shownLines;
    for (const ProgressStep &step : progress.steps()) {
        shownTitles.append(step.title);
        shownReached.append(step.reached ? '1' : '0');
        QString line;
        // One "x" stands for either line being hidden. The bar's ends are where it is expected:
        // the first step has no line above it and the last none below.
        if (step.topLineHidden || step.bottomLineHidden)
            line.append('x');
        // The "t" is put in front and the "b" behind, so the order of the letters is fixed. A last
        // step with a red upper line reads "tx", a first step with a red lower line "xb".
        if (step.topLineRed)
            line.prepend('t');
        if (step.bottomLineRed)
            line.append('b');
        // A step with both lines shown and neither red gets "-", so it stays visible in the joined
        // string.
        shownLines.append(line.isEmpty() ? QString("-") : line);
    }
    QCOMPARE(shownTitles.join('|'), titles);
    QCOMPARE(shownReached, reached);
    QCOMPARE(shownLines.join('|'), lines);
    QCOMPARE(progress.figures().size(), figures);
    QCOMPARE(progress.sectionCount(), sections);
    QCOMPARE(progress.showsNotice(), notice);
    // The first step has its red icon in each row, even before any reply when no step is reached.
    QCOMPARE(progress.steps().first().icon, QString("申请已受理-红"));
}

void TestOrderProgress::aNetValueReadsTheDayItIsOf_data() {
    QTest::addColumn<bool>("netDay");
    QTest::addColumn<bool>("confirmDay");
    QTest::addColumn<QString>("shown");
    QTest::newRow("its own day") << true << true << "1.2299(09-29)";
    QTest::newRow("the confirmation's day where a reply has not its own") << false << true << "1.2299(09-30)";
    QTest::newRow("neither") << false << false << "1.2299";
}

// A confirmed order's net value reads with the day it is of, never with empty brackets.
void TestOrderProgress::aNetValueReadsTheDayItIsOf() {
    QFETCH(bool, netDay);
    QFETCH(bool, confirmDay);
    QFETCH(QString, shown);
    // The detail holds its dates as text with seconds since the epoch. Midnight at +08:00 is still
    // 16:00 of the day before in UTC, so 09-29 comes out only if the day is not read in UTC.
    const auto seconds = [](const char *day) {
        return QString::number(QDateTime::fromString(QString::fromLatin1(day), Qt::ISODate).toSecsSinceEpoch());
    };
    FundDealDetailModel detail;
    detail.trade_type = "022";
    detail.marking_status = "4";
    detail.confirm_net = "1.2299";
    // A day the reply lacks is an empty string. With both days present the net value's own day
    // wins, 09-29 over 09-30; with neither, the brackets go as well.
    detail.fund_net_date = netDay ? seconds("2026-09-29T00:00:00+08:00") : QString();
    detail.confirm_date = confirmDay ? seconds("2026-09-30T00:00:00+08:00") : QString();
    const OrderProgress progress(RecordsFixture::deal("1", "TT1", "70001", "1", ""), detail);
    // The figures are kept in a local variable because the search needs both its ends from the
    // same list; two calls of figures() could give two separate ones.
    const auto figures = progress.figures();
    const auto net = std::find_if(figures.cbegin(), figures.cend(),
                                  [](const auto &figure) { return figure.first == QStringLiteral("确认净值"); });
    // The figure has to be found before it is read, as the end iterator must not be dereferenced.
    QVERIFY(net != figures.cend());
    QCOMPARE(net->second, shown);
}

// Follows one order through the app: bought from cash, shown in its first state, cancelled from
// its own page, then shown again as cancelled on that same page.
void TestOrderProgress::freshBuyShowsItsProgressAndCancels() {
    auto *buy = m_fixture->push(new PayMentViewController,
                                {{"price", "300"}, {"fundCode", "960004"}, {"share", "300"}, {"step", "0"}}, "buy");
    WAIT_VERIFY(buy->confirmButton()->isEnabled());
    // Paying from cash has to be picked by hand. The card test below picks nothing and ends up
    // with the card.
    buy->tableView()->selectRow({0, 1});
    buy->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    // The card's limit enables the button first; paying from cash waits for the balance, which may come later.
    WAIT_VERIFY(buy->confirmButton()->isEnabled());
    TradingFixture::type(buy->sheet(), TradingFixture::TradePassword);
    buy->confirmButton()->click();

    // The order page comes up only after the server has answered the buy. Until then the cast
    // gives null and the wait goes on.
    WAIT_VERIFY(qobject_cast<PurchaseRecordViewController *>(m_fixture->top()));
    auto *page = qobject_cast<PurchaseRecordViewController *>(m_fixture->top());
    WAIT_VERIFY(page->fundDetailModel().has_value());
    QCOMPARE(page->navigationItem()->title(), QString("买入记录"));
    // The server is new for this test, so the first detail request is the one this page sent on
    // opening.
    const DevServer::Request asked = m_fixture->requests("userassets/transactionDetail").first();
    QCOMPARE(asked.params.value("userId"), QString("20001"));
    QVERIFY(!asked.params.value("userAuthStr").isEmpty());
    QCOMPARE(asked.params.value("ttyId"), page->itemModel().ttyId);
    QCOMPARE(asked.params.value("detailId"), page->itemModel().detailId);

    // A fresh buy knows no amount of its own, so the notice follows the reply alone.
    QCOMPARE(page->tableView()->numberOfSections(), 3);
    // The notice takes row 0 and pushes the order's summary down to row 1. The confirmed sale
    // below has no notice, and its summary is in row 0.
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
    QVERIFY(cellTexts(page, 0, 1).startsWith("买入|澄岚新兴动力股票|300.00元|"));
    QCOMPARE(page->tableView()->numberOfRowsInSection(1), 4);
    auto *first = qobject_cast<PurchaseRecordTableViewCell2 *>(page->tableView()->cellForRow({1, 0}));
    QCOMPARE(first->titleColor(), QColor(0x3fae30));
    // Paid from the cash account: the bank had no part in it.
    QCOMPARE(first->bankStateLabel()->text(), QString("zev账户扣款成功"));
    // The order is only accepted, so there are no figures yet. The section is still counted among
    // the three, with no rows in it.
    QCOMPARE(page->tableView()->numberOfRowsInSection(2), 0);
    QVERIFY(page->rightBtn()->isVisible());
    renderToPng(m_fixture->window.get(), "order-progress-fresh-buy");

    page->rightBtn()->click();
    WAIT_VERIFY(qobject_cast<PayMentViewController *>(m_fixture->top()));
    auto *cancel = qobject_cast<PayMentViewController *>(m_fixture->top());
    // The cancel page is the payment page again under another builder. What it has to cancel
    // reaches it through passDic: the order's number, its direction, the amount as 300.00, and
    // payType 1 for cash.
    QCOMPARE(cancel->builder(), QString("cancel"));
    QCOMPARE(cancel->passDic().value("share").toString(), QString("300.00"));
    QCOMPARE(cancel->passDic().value("amount_type").toString(), QString("1"));
    QCOMPARE(cancel->passDic().value("tyyid").toString(), page->itemModel().ttyId);
    QCOMPARE(cancel->passDic().value("payType").toString(), QString("1"));
    QCOMPARE(static_cast<PayMentTableCell *>(cancel->tableView()->cellForRow({0, 1}))->valueLabel()->text(),
             QString("zev"));
    TradingFixture::type(cancel->sheet(), TradingFixture::TradePassword);
    cancel->confirmButton()->click();

    // The same page object has to be on top again, not a new one, since the checks below go on
    // using this pointer.
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(page));
    QVERIFY(Toast::history().contains("撤销成功"));
    // Being back on top does not mean the page is up to date. The second detail answer is waited
    // for first, because the state before it is still that of the running order.
    WAIT_VERIFY(answered(*m_fixture->server, "userassets/transactionDetail", 2));
    WAIT_VERIFY(!page->rightBtn()->isVisible());
    QCOMPARE(page->fundDetailModel()->status, QString("2"));
    // The page reloaded from the server shows the cancelled order, not the four steps it had before.
    QCOMPARE(page->tableView()->numberOfSections(), 2);
    QVERIFY2(cellTexts(page, 1, 0).startsWith("交易已撤销"), qPrintable(cellTexts(page, 1, 0)));
}

// Both orders are among those the server starts with. The expected text is only the beginning of
// the cell, as more labels may follow.
void TestOrderProgress::stoppedOrders_data() {
    QTest::addColumn<QString>("ttyId");
    QTest::addColumn<QString>("detailId");
    QTest::addColumn<QString>("isFinish");
    QTest::addColumn<QString>("shown");

    QTest::newRow("failed") << "TH3"
                            << "60003"
                            << "-2"
                            << "银行扣款失败|银行处理失败|银行卡余额不足,扣款未成功";
    QTest::newRow("cancelled") << "TH4"
                               << "60004"
                               << "-1"
                               << "交易已撤销|撤销金额将于1-3个工作日退回原支付账户";
}

// A stopped order has one cell in place of the steps, no section of figures, no cancel button and
// no footer.
void TestOrderProgress::stoppedOrders() {
    QFETCH(QString, ttyId);
    QFETCH(QString, detailId);
    QFETCH(QString, isFinish);
    QFETCH(QString, shown);

    PurchaseRecordViewController *page = openOrder(RecordsFixture::deal("1", ttyId, detailId, isFinish, "300.00"));
    QCOMPARE(page->tableView()->numberOfSections(), 2);
    QCOMPARE(page->tableView()->numberOfRowsInSection(1), 1);
    QVERIFY(qobject_cast<PurchaseRecordFailTableViewCell *>(page->tableView()->cellForRow({1, 0})));
    QVERIFY2(cellTexts(page, 1, 0).startsWith(shown), qPrintable(cellTexts(page, 1, 0)));
    QVERIFY(!page->rightBtn()->isVisible());
    QVERIFY(!page->findChild<PurchaseRecordFooter *>());
    renderToPng(m_fixture->window.get(), QString("order-progress-%1").arg(QTest::currentDataTag()));
}

// The expected values come from the server's own answer for the order, not from the 2000.00 handed
// over with the deal, so the check follows the seeded data.
void TestOrderProgress::confirmedSale() {
    PurchaseRecordViewController *page = openOrder(RecordsFixture::deal("2", "TH2", "60002", "1", "2000.00"));
    QCOMPARE(page->navigationItem()->title(), QString("卖出记录"));
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
    auto *summary = qobject_cast<PurchaseRecordTableViewCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(summary->saleOrBuyLB()->textColor(), QColor(0xfb9402));
    const QJsonObject sold =
        m_fixture->truth("userassets/transactionDetail", {{"detailId", "60002"}, {"ttyId", "TH2"}});
    QVERIFY(cellTexts(page, 0, 0).startsWith("卖出|澄岚新兴动力股票|" + sold.value("amount").toString() + "份|"));
    QCOMPARE(page->tableView()->numberOfRowsInSection(1), 3);
    QCOMPARE(page->tableView()->numberOfRowsInSection(2), 4);
    // The shares at the net value of the sale's trade day, less the fee of shares held from seven days to a year,
    // 0.50 %, each rounded half up to the cent, as the world settled it.
    const qint64 net = std::llround(sold.value("confirm_net").toString().toDouble() * 10000);
    const qint64 gross = Pricing::worth(std::llround(sold.value("amount").toString().toDouble() * 100), NetValue(net));
    // 50 in 10000 is 0.50 %, and adding 5000, half the divisor, makes the whole-number division
    // round half up. For a gross of 245980 cents that is (12299000 + 5000) / 10000 = 1230, a fee
    // of 12.30.
    const qint64 fee = (gross * 50 + 5000) / 10000;
    QCOMPARE(sold.value("poundage").toString(), QString::number(fee / 100.0, 'f', 2));
    QCOMPARE(sold.value("confirm_amount").toString(), QString::number((gross - fee) / 100.0, 'f', 2));
    QCOMPARE(cellTexts(page, 2, 0),
             "确认金额|" + Utils::toFormatPriceString(sold.value("confirm_amount").toString()) + "元");
    QCOMPARE(cellTexts(page, 2, 1), "确认份额|" + Utils::toFormatPriceString(sold.value("amount").toString()) + "份");
    // The net value with its own day, the trade day, which the fund's history gives that value: the seeded sale was
    // placed on a Saturday, priced on Monday and confirmed on Tuesday.
    const QRegularExpressionMatch shown =
        QRegularExpression("^确认净值\\|([0-9.]+)\\((\\d\\d-\\d\\d)\\)$").match(cellTexts(page, 2, 2));
    QVERIFY2(shown.hasMatch(), qPrintable(cellTexts(page, 2, 2)));
    QCOMPARE(shown.captured(1), sold.value("confirm_net").toString());
    QCOMPARE(shown.captured(2), QString("12-07"));
    // This stays empty if the history has no entry for that day, and the comparison after the loop
    // then fails instead of passing unnoticed.
    QString published;
    for (const QJsonValue &day :
         m_fixture->truthOf("fund/GetHisNet", {{"fCode", "960004"}, {"Page", "1"}, {"pageNum", "30"}}).toArray()) {
        if (day.toObject().value("DATE").toString() == "2026-12-07")
            published = day.toObject().value("PERNAV").toString();
    }
    QCOMPARE(published, shown.captured(1));
    QCOMPARE(cellTexts(page, 2, 3), "手续费|" + sold.value("poundage").toString() + "元");
    QVERIFY(!page->rightBtn()->isVisible());
    renderToPng(m_fixture->window.get(), "order-progress-sale");
}

// The seeded buy of yesterday was paid by card: its first step names the bank, with the shares estimated at the
// net value of its day, which is known.
void TestOrderProgress::cardBuySaysTheBankWasDebited() {
    PurchaseRecordViewController *page = openOrder(RecordsFixture::deal("1", "TH6", "60006", "0", "800.00"));
    auto *first = qobject_cast<PurchaseRecordTableViewCell2 *>(page->tableView()->cellForRow({1, 0}));
    QCOMPARE(first->bankStateLabel()->text(), QString("银行扣款成功"));
    QCOMPARE(page->fundDetailModel()->marking_status, QString("2"));
    // Marking 2 is the estimated state, which has two figures, as in the model's table.
    QCOMPARE(page->tableView()->numberOfRowsInSection(2), 2);
}

// A fresh buy paid by card is cancelled back to the card, and the cancel page names the card where the money goes.
void TestOrderProgress::cardBuyCancelsBackToTheCard() {
    auto *buy = m_fixture->push(new PayMentViewController,
                                {{"price", "300"}, {"fundCode", "960004"}, {"share", "300"}, {"step", "0"}}, "buy");
    WAIT_VERIFY(buy->confirmButton()->isEnabled());
    TradingFixture::type(buy->sheet(), TradingFixture::TradePassword);
    buy->confirmButton()->click();
    WAIT_VERIFY(qobject_cast<PurchaseRecordViewController *>(m_fixture->top()));
    auto *page = qobject_cast<PurchaseRecordViewController *>(m_fixture->top());
    WAIT_VERIFY(page->rightBtn()->isVisible());
    page->rightBtn()->click();
    WAIT_VERIFY(qobject_cast<PayMentViewController *>(m_fixture->top()));
    auto *cancel = qobject_cast<PayMentViewController *>(m_fixture->top());
    QCOMPARE(cancel->passDic().value("payType").toString(), QString("2"));
    const QJsonObject card = m_fixture->truthOf("money/GetWithdrawData").toObject();
    QVERIFY(!card["payment_name"].toString().isEmpty());
    // The cell is looked up anew each time the wait asks, since the card's name may arrive after
    // the page is shown and the table may have made a new cell by then.
    const auto arrival = [cancel] {
        return seenText(static_cast<PayMentTableCell *>(cancel->tableView()->cellForRow({0, 1}))->valueLabel()->text());
    };
    WAIT_COMPARE(arrival(), QString("%1 (%2)").arg(card["payment_name"].toString(), card["tail_nuber"].toString()));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "cancel-card-buy");
}

void TestOrderProgress::refusedDetailSaysSoAndOffersARetry() {
    // The refusal has to be in place before the page opens, because opening is what sends the
    // request.
    m_fixture->server->script("userassets/transactionDetail", TradingFixture::reply("201", QJsonValue(), "订单不存在"));
    auto *page = m_fixture->open<PurchaseRecordViewController>("PurchaseRecordViewController",
                                                               RecordsFixture::deal("1", "TT9", "79"));
    // No skeleton of an order with an empty number: the page says why it has none and can ask again.
    WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
    QCOMPARE(page->networkErrorView()->message(), QString("订单不存在"));
    QVERIFY(!page->fundDetailModel().has_value());
    QVERIFY(!page->rightBtn()->isVisible());
    // The script is taken away before the retry. Only the second request is checked, not what it
    // brings.
    m_fixture->server->clearScripts();
    QTest::mouseClick(page->networkErrorView()->refreshNetworkBtn(), Qt::LeftButton);
    WAIT_COMPARE(m_fixture->requests("userassets/transactionDetail").size(), qsizetype(2));
}

// The step is a position in the navigation stack, handed over as text. A missing one and one
// beyond the stack both end in the same depth.
void TestOrderProgress::backGoesToTheStep_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("depthAfter");

    QTest::newRow("to the opener") << "0" << 1;
    QTest::newRow("no step") << "" << 2;
    QTest::newRow("beyond the stack") << "7" << 2;
}

void TestOrderProgress::backGoesToTheStep() {
    QFETCH(QString, step);
    QFETCH(int, depthAfter);

    // This extra page lies between the bottom of the stack and the order. Without it, going back
    // one page and going back to position 0 would leave the same depth, and the rows could not
    // tell them apart.
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    QVariantMap passDic;
    // Without a step the key is left out altogether, rather than passed with an empty value.
    if (!step.isEmpty())
        passDic.insert("step", step);
    PurchaseRecordViewController *page = openOrder(RecordsFixture::deal("1", "TH1", "60001", "1"), passDic);
    page->leftbtn()->click();
    WAIT_COMPARE(int(m_fixture->nav->viewControllers().size()), depthAfter);
}

// The moc output included after this has to come below the class, as the class with Q_OBJECT is
// defined in this source file and not in a header.
ORBELUNE_TEST_MAIN(TestOrderProgress)
#include "tst_orderprogress.moc"
