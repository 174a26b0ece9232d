/*
 * Exercises the list of cash movements, which keeps separate records for each CashFlow type and
 * shows one type at a time. Menu rows 0, 1 and 2 stand for Income, In and Out, sent to the server
 * as types "3", "1" and "2". The tests switch between them and check which list a reply lands in,
 * when a request is sent and when the kept records are enough. Where nothing must happen, they
 * call settle() first, so that a late request or page change would still be noticed.
 */
#include "AssetsTesting.h"

#include "assets/cash/AmountChangeRecordTableViewCell.h"
#include "assets/cash/AmountChangeRecordViewController.h"
#include "assets/cash/MoneyDetailTitleView.h"
#include "core/net/NetTask.h"
#include "core/widgets/ColouredLabels.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"

class TestAmountRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AssetsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void opensOnIncome();
    void eachTypeKeepsItsList();
    void lateReplyLandsInItsOwnType();
    void onlyTransfersOpenTheirRecord();
    void shortPageEndsTheList();
    void noDataBelongsToItsType();

private:
    // Returns once the first income reply has been handled, whether it brought records or the
    // no-data state, so a test starts with no first load pending. A test that wants that reply to
    // be late must push the page itself.
    AmountChangeRecordViewController *open() {
        auto *page = m_fixture->push(new AmountChangeRecordViewController);
        waitOrFail([&] { return !page->records(AssetsApi::CashFlow::Income).isEmpty() || page->showNoData(); });
        return page;
    }
    QList<DevServer::Request> asked() const { return m_fixture->requests("userassets/GetBbLog"); }
    // Rows named by their type, `count` of them; the income list answers late.
    void answerByType(int incomeDelay, int count = 3) {
        // The handler runs for each later request, long after this function has returned, so both
        // numbers are captured by value.
        m_fixture->server->route("userassets/GetBbLog", [incomeDelay, count](const DevServer::Request &request) {
            const QString type = request.params.value("type");
            QJsonArray items;
            // The type goes into the id and the name, giving for example 3-0 and T3, so a record
            // that ends up in the wrong list can be recognised.
            for (int i = 0; i < count; ++i)
                items.append(QJsonObject{{"recordId", QStringLiteral("%1-%2").arg(type).arg(i)},
                                         {"amount_name", QStringLiteral("T%1").arg(type)},
                                         {"amount", "10"},
                                         {"create_date", "1772294400"}});
            DevServer::Reply reply = DevServer::Reply::success(items);
            if (type == "3")
                reply.delayMs = incomeDelay;
            return reply;
        });
    }

    std::unique_ptr<AssetsFixture> m_fixture;
};

void TestAmountRecords::opensOnIncome() {
    AmountChangeRecordViewController *page = open();
    // Income is the type asked for without any choice by the user, starting at page 1 with 20
    // records to a page.
    const DevServer::Request first = asked().first();
    QCOMPARE(first.params.value("type"), QString("3"));
    QCOMPARE(first.params.value("page"), QString("1"));
    QCOMPARE(first.params.value("pageSize"), QString("20"));
    QCOMPARE(first.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(page->titleView()->titleBtn()->text(), QString("收益"));
    // The arrow is at 180 while the menu is closed and at 0 while it is open, as the end of this
    // test shows.
    QCOMPARE(page->titleView()->arrowAngle(), 180);
    QCOMPARE(page->records(AssetsApi::CashFlow::Income).size(), 20);
    auto *row = static_cast<AmountChangeRecordTableViewCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(row->titleLB()->text(), QString("每日结息"));
    // Interest is shown with its day alone, while the money-in rows of eachTypeKeepsItsList also
    // have hours and minutes.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d$").match(row->subTitleLB()->text()).hasMatch());
    renderToPng(m_fixture->window.get(), "cash-movements");
    page->didClickInView(page->titleView()->titleBtn(), page->titleView());
    QVERIFY(page->selectViewIsShow());
    QCOMPARE(page->titleView()->arrowAngle(), 0);
    renderToPng(m_fixture->window.get(), "cash-movements-menu");
}

void TestAmountRecords::eachTypeKeepsItsList() {
    AmountChangeRecordViewController *page = open();
    page->didClickInView(page->titleView()->titleBtn(), page->titleView());
    page->selectView()->selectRow({0, 1});
    QCOMPARE(page->typeBussiness(), AssetsApi::CashFlow::In);
    QCOMPARE(page->checkIndex(), 1);
    QCOMPARE(page->titleView()->titleBtn()->text(), QString("转入"));
    WAIT_VERIFY(!page->records(AssetsApi::CashFlow::In).isEmpty());
    QCOMPARE(asked().last().params.value("type"), QString("1"));
    // The newest money in is what the seeded sale brought.
    auto *row = static_cast<AmountChangeRecordTableViewCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(row->titleLB()->text(), QString("赎回澄岚新兴动力股票"));
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$").match(row->subTitleLB()->text()).hasMatch());
    WAIT_VERIFY(!page->selectViewIsShow());
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "cash-movements-in");
    // Counted only after settle(), so a request still on its way cannot be mistaken for one caused
    // by going back to Income.
    const qsizetype before = asked().size();
    page->chooseRow(0);
    QCOMPARE(page->typeBussiness(), AssetsApi::CashFlow::Income);
    // Read without waiting: the 20 income records were kept and must be in the table at once.
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 20);
    QVERIFY(settle());
    QCOMPARE(asked().size(), before);
}

void TestAmountRecords::lateReplyLandsInItsOwnType() {
    answerByType(600);
    // Pushed directly because open() would wait for the income reply, and then the two replies
    // could no longer cross.
    auto *page = m_fixture->push(new AmountChangeRecordViewController);
    // Switches to In while the income request is still held back for 600 ms, so the second request
    // is answered first.
    page->chooseRow(1);
    WAIT_VERIFY(!page->records(AssetsApi::CashFlow::In).isEmpty() &&
                !page->records(AssetsApi::CashFlow::Income).isEmpty());
    for (const AmountRecordInfo &record : page->records(AssetsApi::CashFlow::In))
        QCOMPARE(record.amount_name, QString("T1"));
    for (const AmountRecordInfo &record : page->records(AssetsApi::CashFlow::Income))
        QCOMPARE(record.amount_name, QString("T3"));
    // The late income reply has arrived by now, yet the table must go on showing the chosen type.
    auto *row = static_cast<AmountChangeRecordTableViewCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(row->titleLB()->text(), QString("T1"));
}

void TestAmountRecords::onlyTransfersOpenTheirRecord() {
    AmountChangeRecordViewController *page = open();
    // An income row leads nowhere. Time has to pass before the top page is checked, or a page
    // opened a little later would be missed.
    page->tableView()->selectRow({0, 0});
    QVERIFY(settle());
    QCOMPARE(m_fixture->topName(), QString("AmountChangeRecordViewController"));
    page->chooseRow(2);
    WAIT_VERIFY(!page->records(AssetsApi::CashFlow::Out).isEmpty());
    page->tableView()->selectRow({0, 0});
    WAIT_COMPARE(m_fixture->topName(), QString("DemandRecordViewController"));
    const auto *detail = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // The record itself is handed to the next page; its id shows that it is the one of the
    // selected row.
    QCOMPARE(detail->passValue().value<AmountRecordInfo>().recordId,
             page->records(AssetsApi::CashFlow::Out).first().recordId);
}

void TestAmountRecords::shortPageEndsTheList() {
    // A day's income for every trading day the account's cash earned: more than a page, less than two.
    const qsizetype incomes =
        m_fixture->truthOf("userassets/GetBbLog", {{"type", "3"}, {"pageSize", "100"}}).toArray().size();
    // The test needs a full first page and a short second one. With 27 incomes, for example, the
    // pages would hold 20 and 7, and the 7 mark the end of the list.
    QVERIFY(incomes > 20 && incomes < 40);
    AmountChangeRecordViewController *page = open();
    page->loadMoreAction();
    WAIT_COMPARE(page->records(AssetsApi::CashFlow::Income).size(), incomes);
    QCOMPARE(asked().last().params.value("page"), QString("2"));
    // The last page was short, so this call must send nothing: the count stays at two requests and
    // no progress display is left open.
    page->loadMoreAction();
    QVERIFY(settle());
    QCOMPARE(asked().size(), 2);
    QVERIFY(!page->HUD()->isShowing());
    QCOMPARE(page->records(AssetsApi::CashFlow::Income).size(), incomes);
}

void TestAmountRecords::noDataBelongsToItsType() {
    // Only type "2" is empty; the other types get a single record each, so the no-data view has a
    // reason to come and go.
    m_fixture->server->route("userassets/GetBbLog", [](const DevServer::Request &request) {
        return DevServer::Reply::success(request.params.value("type") == "2"
                                             ? QJsonArray()
                                             : QJsonArray{QJsonObject{{"recordId", "9"}, {"amount", "1"}}});
    });
    AmountChangeRecordViewController *page = open();
    QVERIFY(!page->nodataView()->isVisible());
    page->chooseRow(2);
    WAIT_VERIFY(page->nodataView()->isVisible());
    page->chooseRow(0);
    // Checked at once, without a wait: the no-data view belongs to Out and must go as soon as
    // Income is shown again.
    QVERIFY(!page->nodataView()->isVisible());
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);

    // Back on the empty type: its no-data state comes back as it was, without asking again.
    WAIT_VERIFY(page->findChildren<NetTask *>().isEmpty());
    page->chooseRow(2);
    // A running request is a NetTask child of the page. The earlier ones are gone after the wait
    // above, so a child found here would mean that this switch had asked again.
    QVERIFY(page->findChildren<NetTask *>().isEmpty());
    QVERIFY(page->nodataView()->isVisible());
    QCOMPARE(countSent(asked(), {{"type", "2"}}), 1);
}

ORBELUNE_TEST_MAIN(TestAmountRecords)
#include "tst_amountrecords.moc"
