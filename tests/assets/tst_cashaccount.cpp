/*
 * Exercises the cash account page: the amounts in its header, the yield chart, the two transfer
 * buttons and the way to the records. The page loads userassets/GetBbAssets when it opens and
 * again when the user comes back to it, and each reply replaces what was shown before. Expected
 * values come from a scripted reply or from the server's own truth for the same path. The transfer
 * tests go on into ChargeViewController, with the real-name check in between when the user has no
 * id_card.
 */
#include "AssetsTesting.h"

#include "assets/cash/CurrentAccountTableViewCell.h"
#include "assets/cash/CurrentAccountViewController.h"
#include "assets/rich/AccountTableViewCell0.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"
#include "funds/charts/TrendChartViewsPlus.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/TradePasswordSheet.h"
#include "trading/sheet/WithDrawFooterView.h"

class TestCashAccount : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AssetsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void showsBalanceIncomeAndYields();
    void everyReplyRebuildsTheChart();
    void headerShowsOnlyWhatTheReplyGives();
    void aFailedLoadShowsDashesAndOffersARetry();
    void transferShowsOnReturn();
    void moneyButtonsOpenTheTransfer_data();
    void moneyButtonsOpenTheTransfer();
    void realNameGateStopsBothButtons_data();
    void realNameGateStopsBothButtons();
    void helpAndRecords();

private:
    CurrentAccountViewController *open() {
        // Requests already made are counted first, so that the wait below is for the reply to this
        // page and not for an earlier one.
        const qsizetype asked = m_fixture->requests("userassets/GetBbAssets").size();
        auto *page = m_fixture->push(new CurrentAccountViewController);
        // An answered request is not enough, as the page may not have read the reply yet; hence
        // the second condition. A reply without an amount would never meet it, so the failed-load
        // test does not use this helper.
        waitOrFail([&] {
            return answered(*m_fixture->server, "userassets/GetBbAssets", asked + 1) &&
                   page->currentAccountInfo().amount.size() > 0;
        });
        return page;
    }
    // The cell is fetched anew on each call, so tests need not hold on to one across a reload. The
    // cast is unchecked and relies on the header being the first row.
    static AccountTableViewCell0 *header(CurrentAccountViewController *page) {
        return static_cast<AccountTableViewCell0 *>(page->tableView()->cellForRow({0, 0}));
    }
    // Builds a reply from pairs of a date in seconds and a yield, both sent as text. The total
    // income is fixed at -3 to show how a loss is printed.
    static QJsonObject yields(const QList<std::pair<qint64, QString>> &points, const QString &amount) {
        QJsonArray series;
        for (const auto &[date, yield] : points)
            series.append(QJsonObject{{"CHANGEDATE", QString::number(date)}, {"YIELD7DAY", yield}});
        return {{"amount", amount}, {"yesincome", "0.71"}, {"totalincome", "-3"}, {"sevenyear", series}};
    }

    std::unique_ptr<AssetsFixture> m_fixture;
};

void TestCashAccount::showsBalanceIncomeAndYields() {
    // After Tuesday's opening, which pays Monday's income.
    m_fixture->server->world().setNow(ReadyAccountFixture::WorldNow + 3600);
    CurrentAccountViewController *page = open();
    QCOMPARE(page->navigationItem()->title(), QString("zev"));
    const DevServer::Request sent = m_fixture->requests("userassets/GetBbAssets").first();
    QCOMPARE(sent.params.value("userId"), User::shareInstance()->userId);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    // The world's balance and income, and the money fund's last seven yields.
    const QJsonObject truth = m_fixture->truth("userassets/GetBbAssets");
    // The total is printed with separators and two decimals, so 10000 becomes 10,000.00. Both
    // incomes get a plus sign in front, but yesterday's is otherwise shown just as it was sent.
    WAIT_COMPARE(header(page)->totalStateLB()->text(), Utils::toFormatPriceString(truth.value("amount").toString()));
    QCOMPARE(header(page)->lastDayProfitLB()->text(), "+" + truth.value("yesincome").toString());
    QCOMPARE(header(page)->collectProfitLB()->text(),
             "+" + Utils::toFormatPriceString(truth.value("totalincome").toString()));
    // Makes sure that the seeded income is above zero, without which the plus sign checked above
    // would prove little.
    QVERIFY(truth.value("yesincome").toString().toDouble() > 0);
    // Values and date labels are kept in two arrays that belong together by position, so they must
    // have the same length.
    QCOMPARE(page->valueArray().size(), 7);
    QCOMPARE(page->subScrArray().size(), 7);
    auto *chart = static_cast<CurrentAccountTableViewCell *>(page->tableView()->cellForRow({0, 1}));
    QCOMPARE(chart->trendView()->dataSource(), page);
    renderToPng(m_fixture->window.get(), "cash-account");
}

void TestCashAccount::headerShowsOnlyWhatTheReplyGives() {
    // Only the amount is given. It fills both the total and the balance, and the other three
    // fields must show dashes, not a zero that the server never sent.
    m_fixture->server->script("userassets/GetBbAssets", AssetsFixture::reply(QJsonObject{{"amount", "10000"}}));
    CurrentAccountViewController *page = open();
    QCOMPARE(header(page)->totalStateLB()->text(), QString("10,000.00"));
    QCOMPARE(header(page)->accountBlanceLB()->text(), QString("10,000.00"));
    QCOMPARE(header(page)->toBeSureLB()->text(), QString("--"));
    QCOMPARE(header(page)->lastDayProfitLB()->text(), QString("--"));
    QCOMPARE(header(page)->collectProfitLB()->text(), QString("--"));
}

void TestCashAccount::aFailedLoadShowsDashesAndOffersARetry() {
    m_fixture->server->script("userassets/GetBbAssets", DevServer::Reply::httpError(500));
    auto *page = m_fixture->push(new CurrentAccountViewController);
    // The error view may not exist before the first failure, so the pointer is tested before its
    // visibility.
    WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
    QCOMPARE(header(page)->totalStateLB()->text(), QString("--"));
    QCOMPARE(header(page)->accountBlanceLB()->text(), QString("--"));
    // Has to come before the click, since the retry would otherwise run into the scripted error
    // again.
    m_fixture->server->clearScripts();
    QTest::mouseClick(page->networkErrorView(), Qt::LeftButton);
    WAIT_COMPARE(header(page)->totalStateLB()->text(),
                 Utils::toFormatPriceString(m_fixture->truth("userassets/GetBbAssets").value("amount").toString()));
    QVERIFY(!page->networkErrorView()->isVisible());
}

void TestCashAccount::everyReplyRebuildsTheChart() {
    // 2026-03-01 and 2026-03-02, Shanghai time.
    m_fixture->server->script("userassets/GetBbAssets",
                              AssetsFixture::reply(yields({{1772294400, "2.5"}, {1772380800, "2.6"}}, "100")));
    CurrentAccountViewController *page = open();
    // The labels depend on the time zone: 1772294400 is midnight of 1 March in Shanghai but still
    // 28 February in UTC.
    QCOMPARE(page->subScrArray(), QStringList({"03-01", "03-02"}));
    // A loss keeps its own minus sign and gets no plus: -3 is printed as -3.00.
    QCOMPARE(header(page)->collectProfitLB()->text(), QString("-3.00"));
    m_fixture->server->script("userassets/GetBbAssets", AssetsFixture::reply(yields({{1772467200, "2.7"}}, "250")));
    // Covering the page and uncovering it again is what makes it reload. The new script must
    // already be in place by then.
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    WAIT_COMPARE(page->currentAccountInfo().amount, QString("250"));
    // One point after two: had the page added to its arrays instead of replacing them, there would
    // be three.
    QCOMPARE(page->valueArray(), QStringList({"2.7"}));
    QCOMPARE(page->subScrArray(), QStringList({"03-03"}));
    QCOMPARE(header(page)->totalStateLB()->text(), QString("250.00"));
    // No points: an empty chart, no labels.
    m_fixture->server->script("userassets/GetBbAssets", AssetsFixture::reply(yields({}, "0")));
    m_fixture->nav->pushViewController(new FullScreenViewController, false);
    m_fixture->nav->popViewController(false);
    WAIT_COMPARE(page->currentAccountInfo().amount, QString("0"));
    QVERIFY(page->valueArray().isEmpty());
    QVERIFY(page->subScrArray().isEmpty());
}

void TestCashAccount::transferShowsOnReturn() {
    CurrentAccountViewController *page = open();
    // The balance is turned into whole cents and rounded, so the addition below is exact and
    // cannot fail over a floating-point remainder. It has to be read before the transfer changes
    // it.
    const qint64 before =
        std::llround(m_fixture->truth("money/GetWithdrawData").value("amount").toString().toDouble() * 100);
    page->chargeButton()->click();
    auto *charge = qobject_cast<ChargeViewController *>(m_fixture->top());
    QVERIFY(charge);
    // The amount is typed only after the balance has been answered and the progress display has
    // gone.
    WAIT_VERIFY(answered(*m_fixture->server, "money/GetWithdrawData") && !charge->HUD()->isShowing());
    QTest::keyClicks(charge->moneyTF(), "800");
    // The button waits for the card's limit, which may come after the balance.
    WAIT_VERIFY(charge->footerView()->confirmBtn()->isEnabled());
    charge->footerView()->confirmBtn()->click();
    WAIT_VERIFY(charge->sheet()->passwordInputView());
    // The password is entered by pressing the keys of the sheet's own keypad, found by their
    // titles.
    for (QChar digit : QStringLiteral("135790"))
        charge->sheet()->keyboard()->keyTitled(QString(digit))->click();
    charge->sheet()->passwordInputView()->fireButton()->click();
    WAIT_COMPARE(m_fixture->topName(), QString("DemandRecordViewController"));
    // Goes straight back to the account page, past the record page that the finished transfer
    // opened.
    m_fixture->nav->popToViewController(page, false);
    // The 800 that were typed are 80000 cents. A balance of 1000.00, for example, is 100000 cents
    // before and has to read 1800.00 after.
    const QString after = QString::number((before + 80000) / 100.0, 'f', 2);
    WAIT_COMPARE(page->currentAccountInfo().amount, after);
    QCOMPARE(header(page)->totalStateLB()->text(), Utils::toFormatPriceString(after));
}

// The tag only tells the test which button to press. Both buttons open the same
// ChargeViewController, and its builder text is what separates a top-up from a withdrawal.
void TestCashAccount::moneyButtonsOpenTheTransfer_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("builder");
    QTest::newRow("top-up") << 0 << "charge";
    QTest::newRow("withdraw") << 1 << "withdraw";
}

void TestCashAccount::moneyButtonsOpenTheTransfer() {
    QFETCH(int, tag);
    QFETCH(QString, builder);
    CurrentAccountViewController *page = open();
    (tag == 0 ? page->chargeButton() : page->withdrawButton())->click();
    WAIT_COMPARE(m_fixture->topName(), QString("ChargeViewController"));
    QCOMPARE(qobject_cast<FullScreenViewController *>(m_fixture->top())->builder(), builder);
}

// The answer is the index of the alert's button: 0 leaves the user on the account page, 1 leads to
// authentication.
void TestCashAccount::realNameGateStopsBothButtons_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("screen");
    QTest::newRow("top-up, cancelled") << 0 << 0 << "CurrentAccountViewController";
    QTest::newRow("withdraw, cancelled") << 1 << 0 << "CurrentAccountViewController";
    QTest::newRow("top-up, confirmed") << 0 << 1 << "AuthMeViewController";
    QTest::newRow("withdraw, confirmed") << 1 << 1 << "AuthMeViewController";
}

void TestCashAccount::realNameGateStopsBothButtons() {
    QFETCH(int, tag);
    QFETCH(int, answer);
    QFETCH(QString, screen);
    // An empty id_card is what brings up the alert; moneyButtonsOpenTheTransfer takes the same
    // path without clearing it and reaches the transfer directly.
    User::shareInstance()->id_card.clear();
    CurrentAccountViewController *page = open();
    (tag == 0 ? page->chargeButton() : page->withdrawButton())->click();
    // The alert is expected as soon as the click returns, so there is no wait here.
    AlertView *alert = AssetsFixture::alert();
    QVERIFY(alert);
    QCOMPARE(alert->message(), QString("您还未实名认证,请先实名认证再购买"));
    alert->clickButtonAtIndex(answer);
    WAIT_COMPARE(m_fixture->topName(), screen);
    if (answer == 1) {
        QCOMPARE(m_fixture->top()->property("authorStyle").toString(), QString("step1"));
        // Authentication done: the transfer goes on.
        User::shareInstance()->id_card = QStringLiteral("330106199001011234");
        // Runs the callback that the account page left with the authentication page, in place of
        // going through its steps. The id_card is filled in first, so the user counts as
        // authenticated when it runs.
        qobject_cast<FullScreenViewController *>(m_fixture->top())->dismissProcess()(0);
        WAIT_COMPARE(m_fixture->topName(), QString("ChargeViewController"));
    }
}

void TestCashAccount::helpAndRecords() {
    CurrentAccountViewController *page = open();
    header(page)->helpBtn()->click();
    AlertView *alert = AssetsFixture::alert();
    QVERIFY(alert);
    // Tag and message are compared with the page's own constants, so the wording can change there
    // without touching this test.
    QCOMPARE(alert->tag(), CurrentAccountViewController::HelpAlertTag);
    QCOMPARE(alert->message(), CurrentAccountViewController::HelpMessage);
    alert->clickButtonAtIndex(0);
    QCOMPARE(m_fixture->topName(), QString("CurrentAccountViewController"));
    page->rightBtn()->click();
    WAIT_COMPARE(m_fixture->topName(), QString("AmountChangeRecordViewController"));
}

// Runs the slots of the class as a test program; the moc file included below supplies their
// meta-object data.
ORBELUNE_TEST_MAIN(TestCashAccount)
#include "tst_cashaccount.moc"
