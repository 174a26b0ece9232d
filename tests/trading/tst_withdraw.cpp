/*
 * Drives both withdrawal screens against the fixture's test server: refused entries, the confirm
 * button's state, a full withdrawal and the take-all button. A test opens its screen with
 * openLoaded(), acts on it through confirm() or its widgets, then checks the widgets, the toasts,
 * the requests sent or the screen now on top. The fixture is built once, reset before each test or
 * data row and closed after it.
 */
#include "TradingTesting.h"

#include "platform/TableView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SeenText.h"
#include "trading/cash/ChargeResultViewController.h"
#include "trading/cash/WithDrawCells.h"
#include "trading/cash/WithDrawViewController.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

class TestWithDraw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void refusals_data();
    void refusals();
    void confirmWaitsForAnAmount();
    void withdrawOpensTheResult();
    void twinTakesAll();

private:
    // Waits until the loading indicator is gone and the amount field exists; before that moneyTF()
    // can be null, and confirm() would dereference it.
    template <class Screen> Screen *openLoaded() {
        auto *screen = m_fixture->push(new Screen, {});
        waitOrFail([&] { return !screen->HUD()->isShowing() && screen->moneyTF(); });
        return screen;
    }
    static void confirm(WithDrawViewController *screen, const QString &amount, const QString &password) {
        screen->moneyTF()->setText(amount);
        TradingFixture::type(screen->sheet(), password);
        screen->footer()->confirmBtn()->click();
    }

    std::unique_ptr<TradingFixture> m_fixture;
};

// The five-digit row has a good amount, so only the password can be refused; the others have a
// full password and fail on the amount. The twin's toast names no maximum.
void TestWithDraw::refusals_data() {
    QTest::addColumn<bool>("twin");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("toast");
    QTest::newRow("five digits") << false << "100"
                                 << "13579"
                                 << "请输入6位数字密码";
    // The bounds toast names the world's balance; "above" is a cent more than it.
    QTest::newRow("half a yuan") << false << "0.5"
                                 << "135790"
                                 << "请输入不少于1元不大于%1元的金额";
    QTest::newRow("above the balance") << false << "above"
                                       << "135790"
                                       << "请输入不少于1元不大于%1元的金额";
    QTest::newRow("twin, half a yuan") << true << "0.5"
                                       << "135790"
                                       << "请输入不少于1元的金额";
}

void TestWithDraw::refusals() {
    QFETCH(bool, twin);
    QFETCH(QString, amount);
    QFETCH(QString, password);
    QFETCH(QString, toast);
    WithDrawViewController *screen =
        twin ? openLoaded<WithDrawedViewController>() : openLoaded<WithDrawViewController>();
    confirm(screen, amount == "above" ? m_fixture->centAboveCash() : amount, password);
    // arg() is called only on a text with a %1, as Qt warns when there is no place to fill.
    QVERIFY(Toast::history().contains(toast.contains("%1") ? toast.arg(m_fixture->cash()) : toast));
    QVERIFY(m_fixture->requests("money/Withdraw").isEmpty());
}

// An empty field is nothing to confirm: the button waits for an amount, whose bounds the tap then says.
void TestWithDraw::confirmWaitsForAnAmount() {
    auto *screen = openLoaded<WithDrawViewController>();
    QVERIFY(!screen->footer()->confirmBtn()->isEnabled());
    // 0.5 is under the one-yuan minimum, yet it enables the button; clearing the field disables it
    // again.
    QTest::keyClicks(screen->moneyTF(), "0.5");
    QVERIFY(screen->footer()->confirmBtn()->isEnabled());
    screen->moneyTF()->clear();
    QVERIFY(!screen->footer()->confirmBtn()->isEnabled());
}

void TestWithDraw::withdrawOpensTheResult() {
    auto *screen = openLoaded<WithDrawViewController>();
    QCOMPARE(screen->navigationItem()->title(), QString("提现"));
    renderToPng(m_fixture->window.get(), "withdraw-in-page");
    // The refused try comes first to show that the same screen still takes a good amount
    // afterwards.
    confirm(screen, m_fixture->centAboveCash(), TradingFixture::TradePassword);
    QVERIFY(Toast::history().contains(QString("请输入不少于1元不大于%1元的金额").arg(m_fixture->cash())));
    confirm(screen, "2345.6", TradingFixture::TradePassword);
    // Read before any waiting, so the password must be gone from the pad at the tap, not when the
    // answer comes.
    QCOMPARE(screen->sheet()->inputView()->getPassword(), QString());
    WAIT_VERIFY(qobject_cast<ChargeResultViewController *>(m_fixture->top()));
    const DevServer::Request sent = m_fixture->requests("money/Withdraw").first();
    QCOMPARE(sent.method, QString("POST"));
    // One decimal was typed and two are sent, 2345.6 becoming 2345.60; the result page adds the
    // thousands comma.
    QCOMPARE(sent.params.value("withdrawMoney"), QString("2345.60"));
    auto *result = qobject_cast<ChargeResultViewController *>(m_fixture->top());
    QCOMPARE(result->navigationItem()->title(), QString("提现详情"));
    auto *row = qobject_cast<ChargeResultCell *>(result->tableView()->cellForRow({0, 0}));
    // The label holds rich text, so its markup is stripped before comparing.
    QCOMPARE(QTextDocumentFragment::fromHtml(row->amountLabel()->text()).toPlainText(), QString("2,345.60元"));
    QCOMPARE(seenText(row->timeLabel()->text()), QString("澄岚银行 (4567)"));
    renderToPng(m_fixture->window.get(), "withdraw-result");
}

void TestWithDraw::twinTakesAll() {
    auto *screen = openLoaded<WithDrawedViewController>();
    QCOMPARE(screen->navigationItem()->title(), QString("取现"));
    // The take-all button sits in the second row of the second section. The amount it fills in
    // must enable the confirm button just as typed keys do.
    auto *row = qobject_cast<WithDrawTableViewCell1_1 *>(screen->tableView()->cellForRow({1, 1}));
    QVERIFY(!screen->footer()->confirmBtn()->isEnabled());
    row->drawAllBtn()->click();
    QCOMPARE(screen->moneyTF()->text(), m_fixture->cash());
    QVERIFY(screen->footer()->confirmBtn()->isEnabled());
}

ORBELUNE_TEST_MAIN(TestWithDraw)
#include "tst_withdraw.moc"
