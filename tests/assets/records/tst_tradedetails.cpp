/*
 * Checks the detail pages of a trade: DealRecordViewController for a programme order that holds
 * several funds, and FundDealDetailViewController for a deal in one fund. Each test opens a page
 * from a DealItemModel row, waits until the reply has reached the page, then compares titles,
 * labels and row counts with fixed text or with the server's own figures. A test that needs a
 * special reply scripts it before opening the page, since opening sends the request. The two
 * cancel tests follow the page's right button into PayMentViewController, check the values handed
 * over and expect the page to load again afterwards.
 */
#include "RecordsTesting.h"

#include "assets/records/DealRecordViewController.h"
#include "assets/records/DealRecordViews.h"
#include "assets/records/FundDealDetailViewController.h"
#include "assets/records/FundDetailCells.h"
#include "core/api/AssetsApi.h"
#include "platform/Button.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "trading/pay/PayMentViewController.h"

#include <QJsonArray>

class TestTradeDetails : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One fixture serves the whole run. Qt Test calls init and cleanup around each data row as
    // well as each plain test, and the checks that read requests(...).first() or an exact request
    // count rely on that reset.
    void initTestCase() { m_fixture = std::make_unique<RecordsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void programmeOrderCancels();
    void programmeSaleRows_data();
    void programmeSaleRows();
    void cancelledProgrammeShowsTheCancel_data();
    void cancelledProgrammeShowsTheCancel();
    void compactDetail_data();
    void compactDetail();
    void compactDetailCancelHandOver();

private:
    // A programme order on top of the fixture's plain deal. The amountType is "1" for a buy and
    // "2" for a sale and is sent on as the request's type; the tests pass "-1" as isFinish for a
    // cancelled order and "0" otherwise. The createDate matters too: a cancelled order whose reply
    // has no time shows this one.
    DealItemModel programmeRow(const QString &amountType, const QString &isFinish) const {
        DealItemModel row = RecordsFixture::deal(amountType, "TH5", "60005", isFinish, "5000.00");
        row.programmeId = "3";
        row.orderId = "880001";
        row.programmeName = "稳健配置组合";
        row.createDate = "2026-12-10 10:00";
        return row;
    }
    // One entry of a reply's fundList. The amount is sent bare, so the row has to format it: 1200
    // is shown as 1,200.00元.
    static QJsonObject fund(const QString &name) {
        return {{"fundName", name}, {"fundAmount", "1200"}, {"status", "确认中"}};
    }

    std::unique_ptr<RecordsFixture> m_fixture;
};

void TestTradeDetails::programmeOrderCancels() {
    auto *page =
        m_fixture->open<DealRecordViewController>("DealRecordViewController", programmeRow("1", "0"), {}, "buy");
    // The reply comes in through the event loop, so nothing about the rows may be read before the
    // list has filled.
    WAIT_COMPARE(page->fundlist().size(), qsizetype(2));
    QCOMPARE(page->navigationItem()->title(), QString("交易明细"));
    // The programme's name directly followed by the order's number, each in its own isolate and no blank between.
    QCOMPARE(page->headView()->nameLabel()->text(), QStringLiteral("\u2068稳健配置组合\u2069\u2068PO202600001\u2069"));
    QCOMPARE(page->headView()->amountLabel()->text(), QString("￥5,000.00"));
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
    // Index pairs are section first, then row. The helper joins the texts of the cell's labels
    // with a bar, so this one string checks both their content and their order.
    QCOMPARE(RecordsFixture::texts(page->tableView()->cellForRow({0, 0})),
             QString("澄岚稳泰纯债债券A|确认中|3,000.00元"));
    // The label is looked up by object name. A buy must not have it at all, while
    // programmeSaleRows expects it to exist.
    QVERIFY(!page->findChild<QLabel *>("saleRule"));
    // The request must carry the row's orderId and its amountType, the latter under the name type.
    const DevServer::Request asked = m_fixture->requests(AssetsApi::OrderFundDetailPath).first();
    QCOMPARE(asked.params.value("orderId"), QString("880001"));
    QCOMPARE(asked.params.value("type"), QString("1"));
    QVERIFY(!asked.params.value("userAuthStr").isEmpty());
    QVERIFY(page->rightBtn()->isVisible());
    renderToPng(m_fixture->window.get(), "programme-trade-detail");

    // The right button is the cancel here. The picture above has to be taken before this click,
    // which puts the payment page on top.
    page->rightBtn()->click();
    WAIT_VERIFY(qobject_cast<PayMentViewController *>(m_fixture->top()));
    auto *cancel = qobject_cast<PayMentViewController *>(m_fixture->top());
    // The payment page knows the order only through this map. The share is the plain figure
    // 5000.00, not the ￥5,000.00 of the header.
    QCOMPARE(cancel->passDic().value("orderId").toString(), QString("880001"));
    QCOMPARE(cancel->passDic().value("amountType").toString(), QString("1"));
    QCOMPARE(cancel->passDic().value("share").toString(), QString("5000.00"));
    TradingFixture::type(cancel->sheet(), TradingFixture::TradePassword);
    cancel->confirmButton()->click();
    // QCOMPARE needs the same type on both sides, hence the cast to the base class. Getting the
    // very same page back shows that the payment page was removed and no second detail page was
    // opened.
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(page));
    QCOMPARE(m_fixture->requests("userAssets/cancel").first().params.value("orderId"), QString("880001"));
    // Shown again, the page asks again and the order no longer allows a cancel.
    WAIT_VERIFY(answered(*m_fixture->server, AssetsApi::OrderFundDetailPath, 2));
    WAIT_VERIFY(!page->rightBtn()->isVisible());
    // The cached copy of the first visit and the fresh reply both arrive; the rows are the fresh ones, once.
    QCOMPARE(page->fundlist().size(), qsizetype(2));
    // The first visit showed 确认中 for this fund, so 已撤销 can only come from the reply fetched after
    // the cancel.
    QCOMPARE(page->fundlist().first().status, QString("已撤销"));
}

void TestTradeDetails::programmeSaleRows_data() {
    QTest::addColumn<QString>("fundName");
    QTest::addColumn<QString>("shown");

    // The two rows sit on either side of the limit: twelve characters are shown whole, and a
    // thirteenth is dropped without an ellipsis.
    QTest::newRow("twelve characters") << "澄岚稳泰纯债债券增强收益"
                                       << "澄岚稳泰纯债债券增强收益";
    QTest::newRow("thirteen characters") << "澄岚稳泰纯债债券增强收益A"
                                         << "澄岚稳泰纯债债券增强收益";
}

void TestTradeDetails::programmeSaleRows() {
    QFETCH(QString, fundName);
    QFETCH(QString, shown);

    // A sale with a single fund that cannot be revoked. With canRevoke at "0" both the button in
    // the row and the one in the title bar have to stay hidden, as checked below.
    m_fixture->server->script(AssetsApi::OrderFundDetailPath,
                              TradingFixture::reply("100", QJsonObject{{"orderSn", "PO12"},
                                                                       {"buyTime", "2026-12-10 10:00"},
                                                                       {"amount", "1200"},
                                                                       {"canRevoke", "0"},
                                                                       {"fundList", QJsonArray{fund(fundName)}}}));
    auto *page =
        m_fixture->open<DealRecordViewController>("DealRecordViewController", programmeRow("2", "0"), {}, "sale");
    WAIT_COMPARE(page->fundlist().size(), qsizetype(1));
    QCOMPARE(m_fixture->requests(AssetsApi::OrderFundDetailPath).first().params.value("type"), QString("2"));
    // seenText leaves out the invisible isolate marks which programmeOrderCancels compares
    // literally, so only the readable characters count here.
    QCOMPARE(seenText(page->headView()->nameLabel()->text()), QString("稳健配置组合PO12"));
    auto *row = qobject_cast<DealRecordCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(row->nameLabel()->text(), shown);
    QVERIFY(!row->cancelButton()->isVisible());
    QVERIFY(!page->rightBtn()->isVisible());
    auto *rule = page->findChild<QLabel *>("saleRule");
    // Stops the test when the label is missing, before the next line would use a null pointer.
    QVERIFY(rule);
    QCOMPARE(rule->text(), DealRecordViewController::SaleRule);
    renderToPng(m_fixture->window.get(), "programme-trade-sale");
}

void TestTradeDetails::cancelledProgrammeShowsTheCancel_data() {
    QTest::addColumn<QJsonArray>("funds");
    QTest::addColumn<QString>("shown");
    // With an empty fundList the single row is the cancel notice: a fixed heading, the reply's
    // cancel_price_msg and the time of the opening row, as the reply brings none.
    QTest::newRow("without funds") << QJsonArray() << "交易已撤销|撤销金额已退回|2026-12-10 10:00";
    // Two funds are sent, yet the test expects one row, and it shows the first of them.
    QTest::newRow("with its funds") << QJsonArray{fund("澄岚稳泰纯债"), fund("澄岚增利")}
                                    << "澄岚稳泰纯债|确认中|1,200.00元";
}

void TestTradeDetails::cancelledProgrammeShowsTheCancel() {
    QFETCH(QJsonArray, funds);
    QFETCH(QString, shown);
    DealItemModel row = programmeRow("1", "-1");
    // The reply has neither buyTime nor canRevoke, so the page must cope without both.
    m_fixture->server->script(AssetsApi::OrderFundDetailPath,
                              TradingFixture::reply("100", QJsonObject{{"orderSn", "PO88001TH5"},
                                                                       {"amount", "5000"},
                                                                       {"cancel_price_msg", "撤销金额已退回"},
                                                                       {"fundList", funds}}));
    auto *page = m_fixture->open<DealRecordViewController>("DealRecordViewController", row, {}, "buy");
    WAIT_COMPARE(page->headView()->amountLabel()->text(), QString("￥5,000.00"));
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
    QCOMPARE(RecordsFixture::texts(page->tableView()->cellForRow({0, 0})), shown);
    renderToPng(m_fixture->window.get(), "programme-trade-cancelled");
}

// Three columns hold codes instead of plain text. An amount of "world" means that the expected
// figure is read from the server; selected has one digit for each of the three step icons, 1 when
// selected; shares tells whether the deal has a confirmed share yet.
void TestTradeDetails::compactDetail_data() {
    QTest::addColumn<QString>("amountType");
    QTest::addColumn<QString>("ttyId");
    QTest::addColumn<QString>("detailId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("shares");

    QTest::newRow("buy with profit") << "1"
                                     << "TH1"
                                     << "60001"
                                     << "交易明细" << 6 << "5,400.00元"
                                     << "000"
                                     << "confirmed";
    QTest::newRow("sale paid out") << "2"
                                   << "TH2"
                                   << "60002"
                                   << "赎回记录" << 6 << "world"
                                   << "111"
                                   << "confirmed";
    // No share is confirmed yet, so confirm_share is empty. An empty string converts to 0, and the
    // share row is therefore expected to read 0.00份. The digits 110 mean that the first two steps
    // are selected and the third is not.
    QTest::newRow("buy estimated") << "1"
                                   << "TH6"
                                   << "60006"
                                   << "交易明细" << 6 << "800.00元"
                                   << "110"
                                   << "none";
    // A cancelled deal has only two rows and no step icons. The test returns before it reads the
    // last two columns, so they stay empty.
    QTest::newRow("cancelled buy") << "1"
                                   << "TH4"
                                   << "60004"
                                   << "交易明细" << 2 << "300.00元"
                                   << ""
                                   << "";
}

void TestTradeDetails::compactDetail() {
    QFETCH(QString, amountType);
    QFETCH(QString, ttyId);
    QFETCH(QString, detailId);
    QFETCH(QString, title);
    QFETCH(int, rows);
    QFETCH(QString, amount);
    QFETCH(QString, selected);
    QFETCH(QString, shares);

    auto *page = m_fixture->open<FundDealDetailViewController>("FundDealDetailViewController",
                                                               RecordsFixture::deal(amountType, ttyId, detailId));
    // The model is an optional that stays empty until the reply has been taken in; waiting for it
    // makes the cells below ready to read.
    WAIT_VERIFY(page->fundDetailModel().has_value());
    QCOMPARE(page->navigationItem()->title(), title);
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), rows);
    auto *summary = qobject_cast<FundDetailTableViewCell *>(page->tableView()->cellForRow({0, 0}));
    // A sale's shares as the world holds them.
    const QJsonObject truth =
        m_fixture->truth("userassets/transactionDetail", {{"detailId", detailId}, {"ttyId", ttyId}});
    // For a sale the summary shows shares with two decimals instead of money, so a confirm_share
    // of 12.5 would read 12.50份.
    QCOMPARE(summary->amountLabel()->text(),
             amount == "world" ? QString::number(truth.value("confirm_share").toString().toDouble(), 'f', 2) + "份"
                               : amount);
    QCOMPARE(summary->statusLabel()->text(), amountType == "1" ? QString("买入") : QString("赎回"));
    // The seeded deals belong to two funds and the data rows do not say which, so either code is
    // accepted at the end of the name.
    QVERIFY(seenText(summary->nameLabel()->text()).endsWith("(960004)") ||
            seenText(summary->nameLabel()->text()).endsWith("(960002)"));
    // The second row holds the cancel notice for a cancelled deal and the steps for the others.
    // This branch must return before the cast to FundDetailTimeCell further down.
    if (rows == 2) {
        QVERIFY(RecordsFixture::texts(page->tableView()->cellForRow({0, 1})).startsWith("交易已撤销|撤销金额"));
        // Its three lines, the time last, lie inside the row.
        TableViewCell *cancelled = page->tableView()->cellForRow({0, 1});
        for (const QLabel *line : cancelled->findChildren<QLabel *>())
            QVERIFY(line->geometry().bottom() < cancelled->height());
        renderToPng(m_fixture->window.get(), "trade-record-cancelled");
        return;
    }
    auto *steps = qobject_cast<FundDetailTimeCell *>(page->tableView()->cellForRow({0, 1}));
    QString shownSelected;
    // The order of the list fixes the place of each digit: the first icon gives the leftmost one,
    // matching the selected column.
    for (Button *icon : {steps->StepOneIcon(), steps->StepTowIcon(), steps->StepThreeIcon()})
        shownSelected.append(icon->isSelected() ? '1' : '0');
    QCOMPARE(shownSelected, selected);
    // The text of the last step is checked for sales only, where it names the account that the
    // money is paid into.
    if (amountType == "2")
        QCOMPARE(steps->StepThreeTipLabel()->text(), QString("卖出金额到账(zev账户)"));
    // The shares as the world confirmed them, none before.
    const QString confirmed = truth.value("confirm_share").toString();
    QCOMPARE(RecordsFixture::texts(page->tableView()->cellForRow({0, 3})),
             "确认份额|" + QString::number(confirmed.toDouble(), 'f', 2) + "份");
    // Guards the data table itself: if the seeded deal were confirmed earlier or later than the
    // row claims, the share text above could still match, but this would fail.
    QCOMPARE(confirmed.isEmpty(), shares == "none");
    // The data tag becomes part of the picture's name, with blanks turned into hyphens: "sale paid
    // out" is saved as trade-record-sale-paid-out.
    renderToPng(m_fixture->window.get(), QString("trade-record-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
}

void TestTradeDetails::compactDetailCancelHandOver() {
    // Deal TT3 gets all its details from this script. The amount, amount_type and payType given
    // here must turn up unchanged in the map passed to the payment page.
    m_fixture->server->script("userassets/transactionDetail",
                              TradingFixture::reply("100", QJsonObject{{"amount", "800.00"},
                                                                       {"amount_type", "1"},
                                                                       {"is_cancel", "1"},
                                                                       {"marking_status", "1"},
                                                                       {"payType", "2"}}));
    auto *page = m_fixture->open<FundDealDetailViewController>("FundDealDetailViewController",
                                                               RecordsFixture::deal("1", "TT3", "70003"));
    WAIT_VERIFY(page->rightBtn()->isVisible());
    page->rightBtn()->click();
    WAIT_VERIFY(qobject_cast<PayMentViewController *>(m_fixture->top()));
    auto *cancel = qobject_cast<PayMentViewController *>(m_fixture->top());
    QCOMPARE(cancel->builder(), QString("cancel"));
    // The whole map is compared, so an extra key fails as well as a missing one. Its keys differ
    // from those of the programme's cancel, and tyyid carries the ttyId of the row that opened the
    // page.
    QCOMPARE(cancel->passDic(),
             QVariantMap({{"share", "800.00"}, {"amount_type", "1"}, {"tyyid", "TT3"}, {"payType", "2"}}));
    QCOMPARE(cancel->passDelegate(), static_cast<PassValueDelegate *>(page));
    // Calls the delegate directly instead of going through the password, so only the page's
    // reaction is tested. An empty value is enough to make it ask for the detail a second time.
    cancel->passDelegate()->passValue(QVariant());
    WAIT_COMPARE(m_fixture->requests("userassets/transactionDetail").size(), qsizetype(2));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included at
// its end; Qt Test finds the slots through it.
ORBELUNE_TEST_MAIN(TestTradeDetails)
#include "tst_tradedetails.moc"
