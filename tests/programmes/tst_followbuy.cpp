/*
 * Tests buying the same mix of funds as another investor, from typing the amount to the detail
 * page of the placed order. The entry page splits the amount over the funds and hands the price
 * and the cash charge to the confirm page; that page checks the chosen payment source, asks for
 * the trade password and sends one order. The split is tested on its own with fixed numbers, and
 * the pages are then compared with it. Amounts are handled in cents as integers and turned into
 * yuan for display and for passing between pages.
 */
#include "ProgrammeTesting.h"

#include "core/widgets/MoreFundHeadView.h"
#include "core/widgets/RedLabel.h"
#include "platform/NavigationItem.h"
#include "platform/Toast.h"
#include "programmes/follow/BuyProCommitOrderCells.h"
#include "programmes/follow/BuyProCommitOrderViewController.h"
#include "programmes/follow/BuyProDetailCells.h"
#include "programmes/follow/BuyProDetailViewController.h"
#include "programmes/follow/BuyProInputViewController.h"
#include "programmes/follow/BuyProViews.h"
#include "programmes/follow/FollowBuySplit.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "trading/TradingScreens.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/pay/PaySelectView.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/TradePasswordSheet.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

#include <numeric>

// Qt Test runs init() and cleanup() around each row of a data-driven test too, so a row starts on
// a new stack, signed in, with no toasts left from the row before.
class TestFollowBuy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<ProgrammeFixture>();
        registerTradingScreens();
    }
    void init() {
        // The order matters: reset() signs out, so signing in comes second.
        m_fixture->reset();
        m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("2"));
        Toast::clearHistory();
    }
    void cleanup() {
        // One test shortens the time-out. It is put back here because cleanup() also runs after a
        // failed check, when the rest of the test's own body is skipped.
        HttpClient::shared()->setTransferTimeout(HttpClient::DefaultTransferTimeout);
        m_fixture->close();
    }

    void split_data();
    void split();
    void entrySplitsTheAmount();
    void amountFilter_data();
    void amountFilter();
    void paySourceChecks_data();
    void paySourceChecks();
    void oneOrderThenItsDetail();
    void timeOutAfterSendingIsUnknown();
    void detailRows();
    void detailWithoutATimeShowsTheAppsClock();

private:
    // Opens the amount page for the investor the tests follow and waits for the three funds, since
    // there is nothing to split an amount over before they arrive.
    BuyProInputViewController *openEntry() {
        auto *entry = new BuyProInputViewController;
        entry->setPassDic({{"tuserId", "30001"}, {"tusername", ""}, {"step", "0"}});
        m_fixture->nav->pushViewController(entry, false);
        waitOrFail([entry] { return entry->funds().size() == 3; });
        return entry;
    }

    // Opens the confirm page as the entry page would. `price` is the whole order; `ppAmount` is
    // what the cash account pays, which is less when part of the order goes to the cash fund
    // itself. `step` tells the later detail page how far back its closing button leads.
    BuyProCommitOrderViewController *openCommit(const QString &price, const QString &ppAmount,
                                                const QString &step = QStringLiteral("0")) {
        auto *commit = new BuyProCommitOrderViewController;
        commit->setPassDic(
            {{"ppAmount", ppAmount}, {"price", price}, {"code", "000000"}, {"vuserId", "30001"}, {"step", step}});
        m_fixture->nav->pushViewController(commit, false);
        // The three loading replies arrive in any order; until the balance and the card limit are in, each
        // counts as 0 and the confirm refuses.
        waitOrFail([commit] {
            return !commit->viewFooter()->tipOneLabel()->text().isEmpty() && !commit->userAsset().amount.isEmpty() &&
                   !commit->bankLimit().max_per_txn.isEmpty();
        });
        return commit;
    }

    // Takes the user's way to a payment source: the first row of the page, then a row of the
    // payment list. Row 0 is the cash account and row 1 the bank card.
    static void chooseSource(BuyProCommitOrderViewController *commit, int row) {
        commit->tableView()->selectRow({0, 0});
        commit->paySelectView()->tableView()->selectRow({0, row});
    }

    // Writes cents as yuan with two decimals, the form in which amounts are passed and shown:
    // 100050 becomes "1000.50".
    static QString yuan(qint64 cents) { return QString::number(cents / 100.0, 'f', 2); }

    static void typePassword(TradePasswordSheet *sheet, const QString &digits) {
        for (QChar digit : digits)
            sheet->keyboard()->keyTitled(QString(digit))->click();
    }

    std::unique_ptr<ProgrammeFixture> m_fixture;
};

// The totals and parts are in cents, and the rates are percentages held as text. `cashCharged` is
// the total less the part of the fund with code 000000.
void TestFollowBuy::split_data() {
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QList<qint64>>("parts");
    QTest::addColumn<qint64>("cashCharged");
    QTest::newRow("50/30/20") << QStringList{"50", "30", "20"} << QStringList{"1", "2", "3"} << qint64(100000)
                              << QList<qint64>{50000, 30000, 20000} << qint64(100000);
    // The third fund is the cash fund. Its 20000 already lies in the cash account, so 100000 -
    // 20000 = 80000 is charged.
    QTest::newRow("cash fund set apart") << QStringList{"50", "30", "20"} << QStringList{"1", "2", "000000"}
                                         << qint64(100000) << QList<qint64>{50000, 30000, 20000} << qint64(80000);
    // 33.33% of 100001 is 33330.33 and 33.34% is 33340.33. Cut to whole cents the parts make 33330
    // + 33340 + 33330 = 100000, and the missing cent goes to the fund with the largest rate,
    // giving 33341. That one is the cash fund, so 100001 - 33341 = 66660 is charged.
    QTest::newRow("thirds, remainder on one")
        << QStringList{"33.33", "33.34", "33.33"} << QStringList{"1", "000000", "3"} << qint64(100001)
        << QList<qint64>{33330, 33341, 33330} << qint64(66660);
    // The rates add up to 99.99, so the parts first come to 40000 + 33330 + 26660 = 99990. The 10
    // cents left over go to the largest holding, the first.
    QTest::newRow("rates short of 100") << QStringList{"40", "33.33", "26.66"} << QStringList{"1", "2", "3"}
                                        << qint64(100000) << QList<qint64>{40010, 33330, 26660} << qint64(100000);
    // With nothing to split over there are no parts, yet the charge is still the full total.
    QTest::newRow("no funds") << QStringList{} << QStringList{} << qint64(100000) << QList<qint64>{} << qint64(100000);
}

void TestFollowBuy::split() {
    QFETCH(QStringList, rates);
    QFETCH(QStringList, codes);
    QFETCH(qint64, total);
    QFETCH(QList<qint64>, parts);
    QFETCH(qint64, cashCharged);
    QList<BuyProFundModel> funds;
    // `rates` and `codes` run in parallel: entry i of both describes the same fund.
    for (int i = 0; i < rates.size(); ++i) {
        BuyProFundModel fund;
        fund.hold_rate = rates.at(i);
        fund.fund_code = codes.at(i);
        funds.append(fund);
    }
    const QList<qint64> split = FollowBuySplit::parts(funds, total);
    QCOMPARE(split, parts);
    // Whatever the rounding does, the parts must add up to the order to the cent. An empty split
    // is left out, as its sum of 0 could not match the total.
    if (!split.isEmpty())
        QCOMPARE(std::accumulate(split.cbegin(), split.cend(), qint64(0)), total);
    QCOMPARE(FollowBuySplit::cashCharged(funds, total), cashCharged);
}

// Types amounts below, at and above the minimum of 1000.00 and follows the split as it is worked
// out anew, up to what the confirm page receives.
void TestFollowBuy::entrySplitsTheAmount() {
    BuyProInputViewController *entry = openEntry();
    QCOMPARE(seenText(entry->navigationItem()->title()), QString("购买青屿慢投的组合"));
    QCOMPARE(entry->buyTF()->placeholderText(), QString("最低买入金额1000.00元"));
    QCOMPARE(entry->tipView()->countLabel->text(), QString("买入3只基金"));
    Button *next = entry->footerView()->confirmBtn();

    // One cent short of the minimum. The shorter amounts passed through on the way are below it as
    // well, so no split has been made and the funds still show 0.
    QTest::keyClicks(entry->buyTF(), "999.99");
    QVERIFY(!next->isEnabled());
    QCOMPARE(entry->funds().first().amount, QString("0"));
    entry->buyTF()->clear();
    QTest::keyClicks(entry->buyTF(), "1000");
    QVERIFY(next->isEnabled());
    // The parts follow the investor's holdings as the world's day values them.
    QStringList amounts;
    for (const BuyProFundModel &fund : entry->funds())
        amounts.append(fund.amount);
    QStringList parts;
    // The expected parts are worked out from the page's own funds, so this proves that the page
    // shows what the splitter gives; the arithmetic itself is tested in split().
    for (qint64 cents : FollowBuySplit::parts(entry->funds(), 100000))
        parts.append(yuan(cents));
    QCOMPARE(amounts, parts);
    // Section 1 holds the fund rows, so row 1 is the second fund and must show the second part.
    auto *row = qobject_cast<BuyProFundListCell *>(entry->tableView()->cellForRow({1, 1}));
    QVERIFY(row);
    QCOMPARE(row->amountLabel->text(), parts.at(1));
    QCOMPARE(row->amoutRateLabel->text(), QString("1.20%"));
    QCOMPARE(qobject_cast<BuyProFundListCell *>(entry->tableView()->cellForRow({1, 2}))->amoutRateLabel->text(),
             QString("--"));
    renderToPng(m_fixture->window.get(), "follow-buy-entry");

    // Below the minimum again: the last split stays.
    QTest::keyClick(entry->buyTF(), Qt::Key_Backspace);
    QVERIFY(!next->isEnabled());
    QCOMPARE(entry->funds().first().amount, parts.first());
    // Backspace left "100", so these keys make it "1000.5". The amount is valid again and is
    // passed on with two decimals, as "1000.50".
    QTest::keyClicks(entry->buyTF(), "0.5");
    next->click();
    auto *commit = qobject_cast<BuyProCommitOrderViewController *>(m_fixture->top());
    QVERIFY(commit);
    QCOMPARE(commit->passDic().value("price").toString(), QString("1000.50"));
    // The cash fund's part is not charged again from the cash account.
    const qint64 charged = FollowBuySplit::cashCharged(entry->funds(), 100050);
    // Makes sure that the investor really holds the cash fund. If not, the charge would equal the
    // price and the next comparison would not show that the two are kept apart.
    QVERIFY(charged < 100050);
    QCOMPARE(commit->passDic().value("ppAmount").toString(), yuan(charged));
    QCOMPARE(commit->passDic().value("code").toString(), QString("000000"));
    QCOMPARE(commit->passDic().value("vuserId").toString(), QString("30001"));
    QCOMPARE(commit->passDic().value("step").toString(), QString("0"));
}

void TestFollowBuy::amountFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one decimal then another") << "12.34"
                                              << "12.34";
    // Only the key that breaks the rule is dropped: the 5 would be a third decimal, and what was
    // typed before it stays.
    QTest::newRow("third decimal refused") << "12.345"
                                           << "12.34";
    // After the refused second point the 3 still counts as a second decimal, so 1.2.3 ends as
    // 1.23.
    QTest::newRow("second point refused alone") << "1.2.3"
                                                << "1.23";
    QTest::newRow("letters refused") << "1000abc"
                                     << "1000";
}

void TestFollowBuy::amountFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    BuyProInputViewController *entry = openEntry();
    QTest::keyClicks(entry->buyTF(), typed);
    QCOMPARE(entry->buyTF()->text(), shown);
    // Deleting has to get through the filter even when the text is as long as it may be: 12.34
    // becomes 12.3.
    QTest::keyClick(entry->buyTF(), Qt::Key_Backspace);
    QCOMPARE(entry->buyTF()->text(), shown.chopped(1));
}

// The sources are 0 for the cash account and 1 for the card. The balance scripted in the test is
// 500.00 and the card's limit is 50000.00. An empty refusal means that the order may go on to the
// password.
void TestFollowBuy::paySourceChecks_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("ppAmount");
    QTest::addColumn<QString>("refusal");
    // The cash charge of 600 is more than the balance of 500.
    QTest::newRow("cash short of what is charged") << 0 << "700"
                                                   << "600"
                                                   << "zev余额不足请选择银行卡支付";
    // The charge of 500 just equals the balance and passes, although the price is 700: the cash
    // check looks at what is charged. The frozen 100.00 is not taken off the balance either, or
    // 400 would be too little.
    QTest::newRow("cash covers what is charged") << 0 << "700"
                                                 << "500"
                                                 << "";
    // The card is measured by the whole price. 50000.01 is a cent over the limit, even though
    // `ppAmount` is well below it.
    QTest::newRow("card above its limit") << 1 << "50000.01"
                                          << "40000"
                                          << "已超出银行单次支付限额";
    // A price equal to the limit is accepted.
    QTest::newRow("card within its limit") << 1 << "50000"
                                           << "40000"
                                           << "";
}

void TestFollowBuy::paySourceChecks() {
    QFETCH(int, source);
    QFETCH(QString, price);
    QFETCH(QString, ppAmount);
    QFETCH(QString, refusal);
    // Both replies are scripted before the page opens, because it asks for them while loading.
    m_fixture->server->script("money/GetWithdrawData",
                              DevServer::Reply::success(QJsonObject{{"amount", "500.00"},
                                                                    {"freezing_amount", "100.00"},
                                                                    {"payment_name", "澄岚银行"},
                                                                    {"tail_nuber", "4567"}}));
    m_fixture->server->script(
        "Money/GetBankLimit",
        DevServer::Reply::success(QJsonObject{{"max_per_txn", "50000.00"}, {"pass", "1"}, {"error_msg", ""}}));
    BuyProCommitOrderViewController *commit = openCommit(price, ppAmount);
    WAIT_VERIFY(!commit->footerTipLabel()->text().isEmpty());
    chooseSource(commit, source);
    QCOMPARE(commit->paySelectIndex(), source);
    BuyFundFooter *footer = commit->viewFooter();
    // The confirm button stays locked until the terms are agreed to. The source has been chosen by
    // now, so it is the agreement alone that unlocks it.
    QVERIFY(!footer->sureButton()->isEnabled());
    footer->agreeBtn()->click();
    QVERIFY(footer->sureButton()->isEnabled());
    footer->sureButton()->click();
    // The source is checked when the button is tapped, before any password is asked for: a refusal
    // shows as a toast and the password panel stays away.
    if (refusal.isEmpty()) {
        QVERIFY(commit->sheet()->passwordInputView());
        QVERIFY(Toast::history().isEmpty());
    } else {
        QVERIFY(!commit->sheet()->passwordInputView());
        QCOMPARE(Toast::history().value(0), refusal);
    }
    if (QByteArray(QTest::currentDataTag()) == "cash covers what is charged")
        renderToPng(m_fixture->window.get(), "follow-buy-password");
    if (QByteArray(QTest::currentDataTag()) == "card within its limit") {
        // The panel would cover the page that the picture is meant to show.
        commit->sheet()->hidePasswordView();
        renderToPng(m_fixture->window.get(), "follow-buy-confirm");
    }
}

// Follows one order from the confirm page through a password that is too short, a repeated tap and
// the reply, to the detail page and back out of it.
void TestFollowBuy::oneOrderThenItsDetail() {
    // In place before the order goes out, since the time handed to the detail page is compared
    // with this clock for equality.
    ManualClock clock;
    // A screen between the first one and the confirm page. The closing button has to land here
    // with a step of 1, which could not be told from going back to the start if the stack had no
    // such screen.
    auto *second = new FullScreenViewController;
    m_fixture->nav->pushViewController(second, false);
    BuyProCommitOrderViewController *commit = openCommit("1000.00", "733.30", QStringLiteral("1"));
    auto *price = static_cast<BuyProCommitOrderCell_1 *>(commit->tableView()->cellForRow({0, 1}));
    QCOMPARE(price->amoutLabel->text(), QString("1,000.00"));
    commit->viewFooter()->agreeBtn()->click();
    commit->viewFooter()->sureButton()->click();
    QVERIFY(commit->sheet()->passwordInputView());
    // Five digits are refused with a toast, and the panel stays open with what was typed. The
    // single 0 further down therefore completes the password, 135790.
    typePassword(commit->sheet(), "13579");
    commit->sheet()->passwordInputView()->fireButton()->click();
    QCOMPARE(Toast::history().value(0), QString("请输入6位数字交易密码"));
    QVERIFY(commit->sheet()->passwordInputView());
    typePassword(commit->sheet(), "0");
    commit->sheet()->passwordInputView()->fireButton()->click();
    // The panel is gone and the footer locked until the reply: a second tap sends nothing.
    commit->viewFooter()->sureButton()->click();
    QVERIFY(!commit->sheet()->passwordInputView());
    WAIT_COMPARE(ProgrammeFixture::screenName(m_fixture->top()), QString("BuyProDetailViewController"));
    const QList<DevServer::Request> sent = m_fixture->requests("fundinfo/buyFundGroup");
    // The repeated tap has added no second order.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QString("POST"));
    // No source was chosen in this test, so this is the value the page sends by default.
    QCOMPARE(sent.first().params.value("payType"), QString("2"));
    QCOMPARE(sent.first().params.value("price"), QString("1000.00"));
    QCOMPARE(sent.first().params.value("vuserId"), QString("30001"));

    auto *detail = static_cast<BuyProDetailViewController *>(m_fixture->top());
    // Placed by the app's clock, the one every other time on screen follows.
    QCOMPARE(detail->passDic().value("placedAt").toLongLong(), clock.msecsSinceEpoch() / 1000);
    WAIT_COMPARE(detail->funds().size(), qsizetype(3));
    QCOMPARE(detail->navigationItem()->title(), QString("交易详情"));
    // The order is placed, so the left button is not offered and the page is closed with the right
    // one.
    QVERIFY(detail->leftbtn()->isHidden());
    auto *summary = static_cast<BuyProDetailCell_0 *>(detail->tableView()->cellForRow({0, 0}));
    QCOMPARE(seenText(summary->proNameLabel->text()), QString("青屿慢投的组合"));
    renderToPng(m_fixture->window.get(), "follow-buy-detail");
    detail->rightBtn()->click();
    // Leaving skips the confirm page and returns to the screen below it.
    WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(second));
}

// Once an order has been sent, a time-out does not tell whether the server took it. The result
// page must therefore say that the outcome is unknown and not that the order failed, which could
// lead the user to order twice.
void TestFollowBuy::timeOutAfterSendingIsUnknown() {
    BuyProCommitOrderViewController *commit = openCommit("1000.00", "733.30");
    // Answered only once the server stops: the app's time-out, counted from the moment the order went out, comes
    // first however busy the machine.
    m_fixture->server->script("fundinfo/buyFundGroup",
                              DevServer::Reply::delayed(600000, R"({"code":"100","data":{"result":{}}})"));
    commit->viewFooter()->agreeBtn()->click();
    // Shortened only now that the page has loaded, so that the loading requests keep the usual
    // time-out and just the order runs into this one.
    HttpClient::shared()->setTransferTimeout(300);
    commit->viewFooter()->sureButton()->click();
    typePassword(commit->sheet(), "135790");
    commit->sheet()->passwordInputView()->fireButton()->click();
    WAIT_VERIFY(qobject_cast<WebSuccessViewController *>(m_fixture->top()));
    QCOMPARE(qobject_cast<WebSuccessViewController *>(m_fixture->top())->outcome(),
             WebSuccessViewController::Outcome::Unknown);
    // Taken by the server's own thread, maybe after the app gave up on it.
    WAIT_COMPARE(m_fixture->requests("fundinfo/buyFundGroup").size(), 1);
}

// Shows an order scripted with values that disagree on purpose: a sum of 3 with two rows, and a
// creation time far from the `placedAt` passed in. What the page displays then tells which of them
// it reads.
void TestFollowBuy::detailRows() {
    m_fixture->server->script(
        "userassets/BuyGroupInfo",
        DevServer::Reply::success(QJsonObject{{"allAmount", "1000"},
                                              {"sum", "3"},
                                              {"her_name", "新手小岚"},
                                              {"create_time", "1765500000"},
                                              {"info", QJsonArray{QJsonObject{{"fund_name", "青屿纯债A"},
                                                                              {"fund_code", "510301"},
                                                                              {"amount", "400"},
                                                                              {"status_name", "确认中"}},
                                                                  QJsonObject{{"fund_name", "星桥科技先锋"},
                                                                              {"fund_code", "520101"},
                                                                              {"amount", "333.3"},
                                                                              {"status_name", "确认成功"}}}}}));
    auto *detail = new BuyProDetailViewController;
    // `placedAt` is 1, a moment long past, so the time checked below can only have come from the
    // reply's `create_time`.
    detail->setPassDic({{"tuserId", "30001"}, {"recordId", "1"}, {"step", "0"}, {"placedAt", qint64(1)}});
    m_fixture->nav->pushViewController(detail, false);
    WAIT_COMPARE(detail->funds().size(), qsizetype(2));
    // The header counts by the order's sum, not by the rows.
    auto *header = qobject_cast<MoreFundHeadView *>(detail->viewForHeader(detail->tableView(), 1));
    QCOMPARE(header->titleLB()->text(), QString("买入3只基金"));
    // The time is the order's, not the clock's at each rebuild, in Beijing time.
    QCOMPARE(detail->timeText(), QString("12-12 08:40"));
    auto *confirming = static_cast<BuyProDetailCell_1 *>(detail->tableView()->cellForRow({1, 0}));
    auto *confirmed = static_cast<BuyProDetailCell_1 *>(detail->tableView()->cellForRow({1, 1}));
    // The colour follows the state of the fund: green while it is being confirmed, grey once it
    // is.
    QCOMPARE(confirming->stateLabel->styleSheet(), QString("color: #3fae30;"));
    QCOMPARE(confirmed->stateLabel->styleSheet(), QString("color: #999999;"));
    // The reply says "333.3"; the row fills it up to two decimals.
    QCOMPARE(confirmed->amountLabel->text(), QString("333.30"));
}

// Neither the reply nor the opening values carry a time here, which leaves the app's clock as the
// last resort.
void TestFollowBuy::detailWithoutATimeShowsTheAppsClock() {
    ManualClock clock;
    m_fixture->server->script(
        "userassets/BuyGroupInfo",
        DevServer::Reply::success(QJsonObject{{"allAmount", "1000"}, {"sum", "1"}, {"info", QJsonArray{}}}));
    auto *detail = new BuyProDetailViewController;
    detail->setPassDic({{"tuserId", "30001"}, {"recordId", "1"}, {"step", "0"}});
    m_fixture->nav->pushViewController(detail, false);
    // The reply holds no funds, so the number of rows cannot show that it has come; the server's
    // record of having answered does.
    WAIT_VERIFY(answered(*m_fixture->server, "userassets/BuyGroupInfo"));
    // Pins the clock's starting point, which the fixed text in the next check depends on.
    QCOMPARE(clock.msecsSinceEpoch(), 1765500000000);
    // 1765500000 seconds is 00:40 in UTC, and eight hours more give 08:40 in Beijing.
    QCOMPARE(detail->timeText(), QString("12-12 08:40"));
}

QTEST_MAIN(TestFollowBuy)
#include "tst_followbuy.moc"
