/*
 * Opens the cash record page on a record handed to it, lets a test server answer or refuse the
 * request, and checks the table before and after. Section 0 holds a summary in row 0 and one
 * timeline step in each row below it, so the row count shows which record is on view. Most replies
 * are scripted; the last test buys a fund on the server and takes its records from there. A script
 * has to be set before the page is pushed, and cells that depend on the reply are read only after
 * a wait.
 */
#include "AssetsTesting.h"

#include "assets/cash/DemandRecordCell.h"
#include "assets/cash/DemandRecordViewController.h"
#include "assets/cash/PurchaseRecordTableViewCell4.h"
#include "assets/records/PurchaseRecordTableViewCell2.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "tests/support/Settle.h"
#include "trading/models/AmountRecordInfo.h"

class TestDemandRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The fixture is built once. Qt Test runs init and cleanup around each test function and each
    // data row, so every case starts on a reset fixture.
    void initTestCase() { m_fixture = std::make_unique<AssetsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void handedRecordThenTheServersCopy();
    void requestedTransferOut();
    void failedReplyKeepsTheHandedRecord();
    void paymentsAndMoneyBackOpenOnTheirSteps_data();
    void paymentsAndMoneyBackOpenOnTheirSteps();

private:
    // Only the id and creation time are filled in, as if a caller knew nothing else. Whatever else
    // the page shows must then come from its own defaults or from the reply.
    DemandRecordViewController *open(const QString &recordId, const QString &created) {
        AmountRecordInfo handed;
        handed.recordId = recordId;
        handed.create_date = created;
        return m_fixture->push(new DemandRecordViewController, QVariant::fromValue(handed));
    }
    // The cast is unchecked, so row 0 has to stay a DemandRecordCell. The cell is looked up afresh
    // on each call, which keeps callers from holding one across a reload.
    static DemandRecordCell *summary(DemandRecordViewController *page) {
        return static_cast<DemandRecordCell *>(page->tableView()->cellForRow({0, 0}));
    }

    std::unique_ptr<AssetsFixture> m_fixture;
};

void TestDemandRecord::handedRecordThenTheServersCopy() {
    // The 300 ms delay leaves time to check the page while it has just the handed record. An
    // immediate reply could replace that state before the first comparisons run.
    m_fixture->server->script("userassets/recordInfo",
                              DevServer::Reply::delayed(300, R"({"code": "100", "message": "", "data": {"result":
        {"recordId": "60001", "name": "转入zev", "amount": "10000", "amount_type": "2", "newhere": "3",
         "create_date": "1772415000", "t1": "1772467200", "t2": "1772553600"}}})"));
    DemandRecordViewController *page = open("60001", "1772415000");
    QCOMPARE(page->navigationItem()->title(), QString("订单记录"));
    // Before the reply: the handed id and time, one step as laid out.
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
    // 1772415000 is 09:30 on 2 March 2026 in Shanghai time, so this text comes from the handed
    // create_date alone.
    QCOMPARE(summary(page)->timeLabel()->text(), QString("2026-03-02 09:30"));
    // No amount was handed over, and the empty value reads as zero rather than as a blank.
    QCOMPARE(summary(page)->amountLabel()->text(), QString("0.00"));
    // A transfer in has three steps, which with the summary makes four rows. The count changes
    // only once the reply is in, so the checks below rely on this wait.
    WAIT_COMPARE(page->tableView()->numberOfRowsInSection(0), 4);
    const DevServer::Request sent = m_fixture->requests("userassets/recordInfo").first();
    QCOMPARE(sent.params.value("recordId"), QString("60001"));
    QCOMPARE(sent.params.value("createTime"), QString("1772415000"));
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(summary(page)->nameLabel()->text(), QString("转入zev"));
    QCOMPARE(summary(page)->amountLabel()->text(), QString("10,000.00"));
    auto *first = static_cast<PurchaseRecordTableViewCell2 *>(page->tableView()->cellForRow({0, 1}));
    QCOMPARE(first->titleLB()->text(), QString("03-02 转入"));
    // The first step has nothing above it and the last nothing below, so their outer connectors
    // are hidden.
    QVERIFY(!first->topLine()->isVisible());
    QCOMPARE(PurchaseRecordTableViewCell2::lineColor(first->bottomLine()).name(), QString("#ef443b"));
    // With newhere at 3 the third step is reached too, which gives its title the green colour
    // checked below.
    auto *last = static_cast<PurchaseRecordTableViewCell2 *>(page->tableView()->cellForRow({0, 3}));
    QCOMPARE(last->timeLB()->text(), QString("第一笔收益到账"));
    QCOMPARE(last->titleColor().name(), QString("#3fae30"));
    QVERIFY(!last->bottomLine()->isVisible());
    renderToPng(m_fixture->window.get(), "cash-record-in");
}

void TestDemandRecord::requestedTransferOut() {
    // Kind 5 with newhere 1 is a transfer out that has been requested but has not arrived: two
    // steps, the first of them reached.
    m_fixture->server->script("userassets/recordInfo",
                              AssetsFixture::reply(QJsonObject{{"recordId", "9"},
                                                               {"name", "转出到银行卡"},
                                                               {"amount", "1200.5"},
                                                               {"amount_type", "5"},
                                                               {"newhere", "1"},
                                                               {"bankname", "澄岚银行 尾号4567"},
                                                               {"create_date", "1772415000"},
                                                               {"t1", "1772467200"}}));
    DemandRecordViewController *page = open("9", "1772415000");
    WAIT_COMPARE(page->tableView()->numberOfRowsInSection(0), 3);
    // The request step uses a different cell class from the other steps because it also shows the
    // bank. The checked cast makes the test fail here if the wrong class is built.
    auto *request = qobject_cast<PurchaseRecordTableViewCell4 *>(page->tableView()->cellForRow({0, 1}));
    QVERIFY(request);
    QCOMPARE(request->titleLB()->text(), QString("提交转出申请"));
    QCOMPARE(request->bankLabel()->text(), QString("澄岚银行 尾号4567"));
    QCOMPARE(page->tableView()->rectForRow({0, 1}).height(), 75.0);
    auto *arrival = static_cast<PurchaseRecordTableViewCell2 *>(page->tableView()->cellForRow({0, 2}));
    QCOMPARE(arrival->titleLB()->text(), QString("到账时间"));
    QCOMPARE(arrival->timeLB()->text(), QString("03-03 周二"));
    // The arrival step is not reached yet, so its title must not be green even though its date is
    // already shown.
    QVERIFY(arrival->titleColor().name() != QString("#3fae30"));
    renderToPng(m_fixture->window.get(), "cash-record-out");
}

void TestDemandRecord::failedReplyKeepsTheHandedRecord() {
    // No reply is scripted for this id, so the server answers by itself that it has no such
    // record.
    DemandRecordViewController *page = open("nothing", "1772415000");
    // The refusal covers the page with the server's words and a retry.
    WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
    QCOMPARE(page->networkErrorView()->message(), QString("记录不存在"));
    // The refusal must not clear or replace the handed record: its id stays, and so do the two
    // rows of the first layout.
    QCOMPARE(page->amountRecordInfo().recordId, QString("nothing"));
    QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
}

// The world's own records of a payment from the cash account and of money back into it open on their steps: money
// out is out at once, money in earns from its day and pays its first income the trading day after.
void TestDemandRecord::paymentsAndMoneyBackOpenOnTheirSteps_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a buy paid from cash") << 2 << "购买澄岚医疗创新混合" << QStringList{"转出"};
    QTest::newRow("a sale's money") << 1 << "赎回澄岚新兴动力股票"
                                    << QStringList{"12-08 转入", "开始计算收益", "第一笔收益到账"};
}

void TestDemandRecord::paymentsAndMoneyBackOpenOnTheirSteps() {
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QStringList, steps);
    const User *user = User::shareInstance();
    // The purchase is posted straight to the server, without any screen, before the records are
    // read. The expected string is the reply's code and message joined by a space.
    QCOMPARE(WorldSession({*m_fixture->server, user->userId, user->userAuthStr})
                 .post("fundInfo/userBuyFund",
                       {{"fundCode", "960005"}, {"price", "1000.00"}, {"payType", "1"}, {"password", "135790"}}),
             QString("100 购买成功"));
    AmountRecordInfo record;
    // The server's log is searched by name within one type, and the first match is turned into the
    // record a list would hand on.
    for (const QJsonValue &row :
         m_fixture->truthOf("userassets/GetBbLog", {{"type", QString::number(type)}}).toArray()) {
        if (row["amount_name"].toString() == name) {
            record = Utils::objectWithDictionary<AmountRecordInfo>(row);
            break;
        }
    }
    // Without a match the record would still be empty, and the page would open on nothing and fail
    // later with a less clear message.
    QVERIFY(!record.recordId.isEmpty());
    DemandRecordViewController *page = m_fixture->push(new DemandRecordViewController, QVariant::fromValue(record));
    WAIT_COMPARE(page->tableView()->numberOfRowsInSection(0), steps.size() + 1);
    QCOMPARE(summary(page)->nameLabel()->text(), name);
    QStringList shown;
    // Row 0 is the summary, so step n sits in row n.
    for (int row = 1; row <= steps.size(); ++row) {
        auto *step = static_cast<PurchaseRecordTableViewCell2 *>(page->tableView()->cellForRow({0, row}));
        QCOMPARE(step->titleColor().name(), QString("#3fae30"));
        // The first step carries its wording in the title. Later ones have a date there and their
        // wording in the time label, as with 开始计算收益.
        shown.append(row == 1 ? step->titleLB()->text() : step->timeLB()->text());
    }
    QCOMPARE(shown, steps);
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), QStringLiteral("cash-record-%1").arg(type == 1 ? "money-back" : "payment"));
}

ORBELUNE_TEST_MAIN(TestDemandRecord)
#include "tst_demandrecord.moc"
