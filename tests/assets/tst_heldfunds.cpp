/*
 * Drives the held funds list and the detail page of one fund against a test server, from the
 * request sent to the text on screen. Expected figures are either read from the server's own data
 * and formatted with the app's helpers, or set by a scripted reply when a rule needs exact input.
 * openList and openDetail push a page and return once its reply has been handled, so tests can
 * read cells straight away. Scripts must therefore be set before either is called.
 */
#include "AssetsTesting.h"

#include "assets/ProfitTexts.h"
#include "assets/funds/DealRecordsTableViewCell.h"
#include "assets/funds/FundDetailTableCell.h"
#include "assets/funds/MyFoundDetailHeadView.h"
#include "assets/funds/MyFoundDetailViewController.h"
#include "assets/funds/MyFundHeadView.h"
#include "assets/funds/MyFundsTableCell.h"
#include "assets/funds/MyFundsViewController.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/NoDataView.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "funds/charts/TrendChartProfitViews.h"
#include "platform/Button.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTextDocumentFragment>

class TestHeldFunds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AssetsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void listShowsHoldingsAndTotals();
    void unshownFooterGoesWithTheList();
    void aFailedLoadSaysSoAndOffersARetry();
    void rowRules_data();
    void rowRules();
    void listOpensTheDetail();
    void detailShowsTheHolding();
    void headLabelsPassTapsToTheirButtons();
    void buttonRules_data();
    void buttonRules();
    void tradesPassTheMoneyGate_data();
    void tradesPassTheMoneyGate();
    void tradeRecords();
    void moneyFundCaptions();

private:
    // An answer from the server alone is not enough, as the page may still be handling it. The
    // wait also needs the progress display to be gone, which holds after a failed load as well.
    MyFundsViewController *openList() {
        auto *page = m_fixture->push(new MyFundsViewController);
        waitOrFail(
            [&] { return answered(*m_fixture->server, "userassets/getFundAssets") && !page->HUD()->isShowing(); });
        return page;
    }
    // The name handed over is the same for every code, so a test that opens another fund still
    // passes this one. The word real goes along as the builder.
    MyFoundDetailViewController *openDetail(const QString &code = "960004", const QString &moneyType = "0") {
        MyFundModel fund;
        fund.code = code;
        fund.name = QStringLiteral("澄岚新兴动力股票");
        fund.fund_money_type = moneyType;
        // Earlier requests are counted first, so the wait asks for a new answer. After one earlier
        // request, for example, it waits for the second and cannot be satisfied by the first.
        const qsizetype asked = m_fixture->requests("userassets/fundDetail").size();
        auto *page = m_fixture->push(new MyFoundDetailViewController, QVariant::fromValue(fund), "real");
        // The handed model has no fundStatus, so a filled one shows that the reply has reached the
        // page. A scripted reply with an empty status would make this wait fail.
        waitOrFail([&] {
            return answered(*m_fixture->server, "userassets/fundDetail", asked + 1) &&
                   !page->fundModel().fundStatus.isEmpty();
        });
        return page;
    }
    // Some labels hold rich text in two colours. The markup is taken out first, so tests compare
    // the words a user reads.
    static QString plain(const QLabel *label) {
        return seenText(QTextDocumentFragment::fromHtml(label->text()).toPlainText());
    }
    // The defaults describe a normal holding of 100 shares with status 0. Fields passed in replace
    // a default of the same key, so a case names only what it changes, and an empty share really
    // is sent as empty.
    void scriptDetail(const QJsonObject &fields) {
        QJsonObject detail{{"code", "960004"}, {"share", "100"}, {"fundStatus", "0"}, {"lastProfit", "1"}};
        for (auto it = fields.begin(); it != fields.end(); ++it)
            detail.insert(it.key(), it.value());
        m_fixture->server->script("userassets/fundDetail", AssetsFixture::reply(detail));
    }

    std::unique_ptr<AssetsFixture> m_fixture;
};

void TestHeldFunds::listShowsHoldingsAndTotals() {
    MyFundsViewController *page = openList();
    // The first load must ask for page 1 with ten rows and carry the user's token.
    const DevServer::Request sent = m_fixture->requests("userassets/getFundAssets").first();
    QCOMPARE(sent.params.value("page"), QString("1"));
    QCOMPARE(sent.params.value("pageSize"), QString("10"));
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    QCOMPARE(page->navigationItem()->title(), QString("基金"));
    // The world's totals of the funds held.
    const QJsonObject totals = m_fixture->truth("userassets/getFundAssets").value("assets").toObject();
    QCOMPARE(page->headView()->totalPriceButton()->text(),
             Utils::toFormatPriceString(totals.value("countAmount").toString()));
    QCOMPARE(page->headView()->lastProfitLabel()->text(),
             ProfitTexts::signedMoney(totals.value("lastProfit").toString()));
    // The ready account's history holds a buy of 800.00 still awaiting its shares.
    QVERIFY(page->headView()->waitAmount()->isVisible());
    QCOMPARE(page->headView()->waitAmount()->text(), QString("800.00"));
    QCOMPARE(page->funds().size(), 2);
    // The fund still awaiting its shares comes first in the list, and the confirmed holding is in
    // row 1. Other tests here rely on that order when they open row 1.
    auto *pending = static_cast<MyFundsTableCell *>(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(plain(pending->nameLabel()), QString("澄岚安盈保本混合(960002)"));
    QCOMPARE(plain(pending->amountLabel()), QString("800.00元(份额待确认)"));
    auto *row = static_cast<MyFundsTableCell *>(page->tableView()->cellForRow({0, 1}));
    QCOMPARE(plain(row->nameLabel()), QString("澄岚新兴动力股票(960004)"));
    QCOMPARE(row->JeLabel()->text(), QString("当前市值:"));
    // The list's value is compared with what the detail request gives for the same fund, so the
    // two answers have to agree.
    QCOMPARE(plain(row->amountLabel()),
             Utils::toFormatPriceString(
                 m_fixture->truth("userassets/fundDetail", {{"fundCode", "960004"}}).value("countAmount").toString()) +
                 "元");
    QCOMPARE(row->amountLeadCont(), 70);
    renderToPng(m_fixture->window.get(), "held-funds");
}

void TestHeldFunds::unshownFooterGoesWithTheList() {
    // Qt's list of all widgets includes hidden ones and ones without a parent. A footer that was
    // never put into the table would therefore still be counted.
    const auto noDataViews = [] {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::count_if(widgets.cbegin(), widgets.cend(),
                             [](QWidget *w) { return qobject_cast<NoDataView *>(w); });
    };
    // The count is taken before the page exists, so views left by anything else do not affect the
    // result.
    const auto before = noDataViews();
    // QPointer turns null when the page is destroyed, which the wait below uses.
    QPointer<MyFundsViewController> page = openList();
    // With holdings the no-data footer is never shown.
    QCOMPARE(page->funds().size(), 2);
    m_fixture->nav->popViewController(false);
    // The page may outlive the pop for a moment. Counting before it is gone would include a footer
    // it still owns.
    WAIT_VERIFY(!page);
    QCOMPARE(noDataViews(), before);
}

void TestHeldFunds::aFailedLoadSaysSoAndOffersARetry() {
    // The error has to be in place before the page is pushed, because the wait in openList covers
    // the page's first request.
    m_fixture->server->script("userassets/getFundAssets", DevServer::Reply::httpError(500));
    MyFundsViewController *page = openList();
    WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
    QCOMPARE(page->networkErrorView()->message(), QString("网络不给力,请稍后再试"));
    // With the script still set, the retry would get the same error 500. Clearing it lets the
    // server answer with its real holdings.
    m_fixture->server->clearScripts();
    QTest::mouseClick(page->networkErrorView()->refreshNetworkBtn(), Qt::LeftButton);
    // Exactly two funds: the retry fills the list once, without adding rows twice.
    WAIT_COMPARE(page->funds().size(), 2);
    QVERIFY(!page->networkErrorView()->isVisible());
    // A failed load must not move the paging on, so the retry asks for page 1 again and not page
    // 2.
    QCOMPARE(m_fixture->requests("userassets/getFundAssets").last().params.value("page"), QString("1"));
}

void TestHeldFunds::rowRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unconfirm");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("worth");
    QTest::addColumn<QString>("buying");
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<QString>("amountText");
    QTest::addColumn<bool>("waitShown");
    // An unconfirmed amount above zero takes the place of the worth: 500 is shown with its note,
    // not 2000. A buying total as small as 0.01 is enough to show the waiting amount in the head.
    QTest::newRow("awaiting shares") << "澄岚稳泰纯债"
                                     << "500"
                                     << ""
                                     << "2000"
                                     << "0.01"
                                     << "澄岚稳泰纯债(960003)"
                                     << "500.00元(份额待确认)" << true;
    // With nothing unconfirmed the worth of 2000 is shown without a note, and an empty name
    // becomes two dashes. This row has no share value, which must not count as sold.
    QTest::newRow("no name") << ""
                             << "0"
                             << ""
                             << "2000"
                             << "0"
                             << "--(960003)"
                             << "2,000.00元" << false;
    // Sold in full, its row stays while yesterday's profit is still its own.
    QTest::newRow("sold in full") << "澄岚稳泰纯债"
                                  << "0.00"
                                  << "0.00"
                                  << "0.00"
                                  << "0"
                                  << "澄岚稳泰纯债(960003)"
                                  << "0.00元(已卖出)" << false;
}

void TestHeldFunds::rowRules() {
    QFETCH(QString, name);
    QFETCH(QString, unconfirm);
    QFETCH(QString, share);
    QFETCH(QString, worth);
    QFETCH(QString, buying);
    QJsonObject fund{{"code", "960003"}, {"name", name}, {"unconfirm", unconfirm}, {"countAmount", worth}};
    // An empty column leaves the key out of the reply instead of sending an empty string. That
    // keeps a missing share apart from 0.00, which marks a fund as sold.
    if (!share.isEmpty())
        fund.insert("share", share);
    m_fixture->server->script(
        "userassets/getFundAssets",
        AssetsFixture::reply(QJsonObject{{"assets", QJsonObject{{"buying", buying}}}, {"list", QJsonArray{fund}}}));
    MyFundsViewController *page = openList();
    auto *row = static_cast<MyFundsTableCell *>(page->tableView()->cellForRow({0, 0}));
    QTEST(plain(row->nameLabel()), "nameText");
    QTEST(plain(row->amountLabel()), "amountText");
    QCOMPARE(row->hintLB()->text(), QString("昨日收益"));
    // The amount and its caption must appear and disappear together, so both are held to the same
    // column.
    QTEST(page->headView()->waitAmount()->isVisible(), "waitShown");
    QTEST(page->headView()->waitTip()->isVisible(), "waitShown");
    // The text is compared only in the case where it shows. There 0.01 already has two decimals,
    // so the raw input equals the formatted text.
    if (page->headView()->waitAmount()->isVisible())
        QCOMPARE(page->headView()->waitAmount()->text(), buying);
}

void TestHeldFunds::listOpensTheDetail() {
    MyFundsViewController *page = openList();
    // A tap on the fund's name, text in two colours, opens the fund as a tap anywhere on its row does.
    QLabel *name = qobject_cast<MyFundsTableCell *>(page->tableView()->cellForRow({0, 1}))->nameLabel();
    // The click goes to the label itself, near its left edge where the name is written, and not to
    // the row. It fails if the label keeps the tap to itself.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(10, name->height() / 2));
    WAIT_COMPARE(m_fixture->topName(), QString("MyFoundDetailViewController"));
    auto *detail = qobject_cast<MyFoundDetailViewController *>(m_fixture->top());
    // The list has to hand on the same builder that openDetail uses, along with the tapped fund's
    // model.
    QCOMPARE(detail->builder(), QString("real"));
    QCOMPARE(detail->passValue().value<MyFundModel>().code, QString("960004"));
    // The list page stays on the stack below the detail, so its pointer is still valid after this
    // pop and its right button can be tried.
    m_fixture->nav->popViewController(false);
    page->rightBtn()->click();
    WAIT_COMPARE(m_fixture->topName(), QString("DealListViewController"));
}

void TestHeldFunds::detailShowsTheHolding() {
    MyFoundDetailViewController *page = openDetail();
    QCOMPARE(page->navigationItem()->title(), QString("澄岚新兴动力股票"));
    // The world's holding: what its shares are worth and cost, its profit, its shares and its fund's net value.
    const QJsonObject held = m_fixture->truth("userassets/fundDetail", {{"fundCode", "960004"}});
    // The expected texts pass through the same formatting helpers the tests use elsewhere, so
    // these lines check which field goes to which label rather than the format.
    QCOMPARE(page->headView()->totalLabel()->text(), Utils::toFormatPriceString(held.value("countAmount").toString()));
    QCOMPARE(page->headView()->ownerLabel()->text(), Utils::toFormatPriceString(held.value("haveAmount").toString()));
    QCOMPARE(page->headView()->ProfitLB()->text(), ProfitTexts::signedMoney(held.value("lastProfit").toString()));
    // The figures are in section 1, while the trade records tested further down are in section 2.
    auto *row = static_cast<FundDetailTableCell *>(page->tableView()->cellForRow({1, 0}));
    QCOMPARE(row->shareLabel()->text(), Utils::toFormatPriceString(held.value("share").toString()));
    QCOMPARE(row->fundNetLabel()->text(), held.value("fundNet").toString());
    // Just the start is compared, because what follows the bracket depends on the server's data.
    QVERIFY(row->timeLabel()->text().startsWith("最新净值("));
    QCOMPARE(row->dayYearLabel()->text(), QString("日涨幅"));
    QCOMPARE(page->segment()->sectionTitles(), QStringList({"累计收益走势", "交易记录"}));
    // The profit as each day ended since the shares were confirmed, twenty days ago, one point a day, and now.
    const QJsonArray points = held.value("profitChart").toArray();
    QCOMPARE(page->valueArray().size(), points.size());
    // The bounds make sure the loop below has enough points to be worth running, and no more than
    // one for each of the twenty days.
    QVERIFY(points.size() > 15 && points.size() <= 20);
    // Each point is compared with the one before it, so the loop starts at 1. The dates are in
    // seconds, and 86400 of them make one day.
    for (qsizetype i = 1; i < points.size(); ++i)
        QCOMPARE(points.at(i)["DATE"].toString().toLongLong() - points.at(i - 1)["DATE"].toString().toLongLong(),
                 86400);
    // The line has to end at the same total profit that the reply gives as a figure of its own.
    QCOMPARE(page->valueArray().last(), held.value("countProfit").toString());
    // The chart says the line it draws.
    auto *chart = page->tableView()->findChild<TrendChartProfitViews *>();
    // The lookup gives null when there is no chart, so the pointer is tested before it is used
    // here and below.
    QVERIFY(chart && chart->isVisibleTo(page));
    // The description has to name the newest value with two decimals, so a profit of 12.5 would be
    // looked for as 12.50.
    QVERIFY2(chart->accessibleDescription().contains(QStringLiteral("最新") +
                                                     QString::number(page->valueArray().last().toDouble(), 'f', 2)),
             qPrintable(chart->accessibleDescription()));
    QVERIFY(page->buyButton()->isEnabled());
    QVERIFY(page->saleButton()->isEnabled());
    renderToPng(m_fixture->window.get(), "held-fund-detail");
}

// The head's captions and figures lie over its two buttons; a tap on any of them is a tap on the button beneath.
void TestHeldFunds::headLabelsPassTapsToTheirButtons() {
    MyFoundDetailHeadView *head = openDetail()->headView();
    QWidget *window = m_fixture->window.get();
    // Each button is covered by two labels, a caption and a figure, and each of them is tried on
    // its own.
    const QList<std::pair<QWidget *, Button *>> over{{head->left_label(), head->profitBtn()},
                                                     {head->ProfitLB(), head->profitBtn()},
                                                     {head->right_label(), head->assetRich()},
                                                     {head->totalLabel(), head->assetRich()}};
    for (const auto &[label, button] : over) {
        // A new spy for each pair counts only the clicks caused by that one tap.
        QSignalSpy tapped(button, &Button::clicked);
        // The tap is given as a point in the window, not sent to the button, so it meets whatever
        // lies on top there. The label's centre is converted to window coordinates for this.
        Finger::tap(window, label->mapTo(window, label->rect().center()));
        // Exactly one click is wanted: none means the label swallowed the tap, two means it was
        // passed on twice. The text is read as a property because the pair holds a plain QWidget.
        QVERIFY2(tapped.count() == 1, qPrintable(label->objectName() + label->property("text").toString()));
    }
}

void TestHeldFunds::buttonRules_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("share");
    QTest::addColumn<bool>("buy");
    QTest::addColumn<bool>("sale");
    // Under status 5 buying is off, and selling depends on the shares alone: off with 0, on with
    // 10.
    QTest::newRow("5, no shares") << "5"
                                  << "0" << false << false;
    QTest::newRow("5, shares") << "5"
                               << "10" << false << true;
    // Statuses 6 and 1 allow buying only. The 100 shares held do not switch selling on.
    QTest::newRow("6") << "6"
                       << "100" << true << false;
    QTest::newRow("1") << "1"
                       << "100" << true << false;
    // Under status 0 buying is on and selling needs shares. The fraction in 100.5 checks that the
    // amount is not read as a whole number only.
    QTest::newRow("0, 100.5 shares") << "0"
                                     << "100.5" << true << true;
    // An empty share counts as none and must not enable selling.
    QTest::newRow("0, no shares") << "0"
                                  << "" << true << false;
    // Status 3 turns both off, even with shares held.
    QTest::newRow("3") << "3"
                       << "10" << false << false;
}

void TestHeldFunds::buttonRules() {
    QFETCH(QString, status);
    QFETCH(QString, share);
    // The reply is scripted before the page opens, since the buttons are judged by what it says.
    scriptDetail({{"fundStatus", status}, {"share", share}});
    MyFoundDetailViewController *page = openDetail();
    QTEST(page->buyButton()->isEnabled(), "buy");
    QTEST(page->saleButton()->isEnabled(), "sale");
}

void TestHeldFunds::tradesPassTheMoneyGate_data() {
    QTest::addColumn<bool>("buy");
    QTest::addColumn<QString>("screen");
    QTest::newRow("buy") << true << "BuyFundInputViewController";
    QTest::newRow("sale") << false << "SaleFundInputViewController";
}

void TestHeldFunds::tradesPassTheMoneyGate() {
    QFETCH(bool, buy);
    QFETCH(QString, screen);
    MyFoundDetailViewController *page = openDetail();
    // Without an identity number on the user, the gate has to stop the trade. The number is
    // cleared after the page has opened, so the gate must look at the user when the button is
    // pressed.
    User::shareInstance()->id_card.clear();
    (buy ? page->buyButton() : page->saleButton())->click();
    // The alert is fetched right after the click with no wait, so the gate has to raise it within
    // the click itself.
    AlertView *alert = AssetsFixture::alert();
    QVERIFY(alert);
    QCOMPARE(alert->tag(), MoneyGate::RealNameAlertTag);
    // The first button of the alert leaves the user where they were, and no trade screen may
    // follow.
    alert->clickButtonAtIndex(0);
    QCOMPARE(m_fixture->topName(), QString("MyFoundDetailViewController"));
    // Once the user has an identity number, the same button on the same page goes through, with no
    // reload between.
    User::shareInstance()->id_card = QStringLiteral("330106199001011234");
    (buy ? page->buyButton() : page->saleButton())->click();
    WAIT_COMPARE(m_fixture->topName(), screen);
    // Both trade screens are read through their common base class, so a single set of checks
    // covers buying and selling.
    const QVariantMap handed = qobject_cast<FullScreenViewController *>(m_fixture->top())->passDic();
    QCOMPARE(handed.value("code").toString(), QString("960004"));
    QCOMPARE(handed.value("name").toString(), QString("澄岚新兴动力股票"));
    QCOMPARE(handed.value("state").toString(), QString("real"));
    QCOMPARE(handed.value("fund_money_type").toString(), QString("0"));
    QCOMPARE(handed.value("step").toString(), QString("1"));
}

void TestHeldFunds::tradeRecords() {
    // The id is built from the finish value, so -1 gives TT-1. That makes each record recognisable
    // when it is handed on later.
    const auto record = [](const QString &finish, const QString &type) {
        return QJsonObject{{"isFinish", finish},
                           {"amountType", type},
                           {"amount", "100.00"},
                           {"createDate", "2026-03-01 10:00"},
                           {"ttyId", QStringLiteral("TT%1").arg(finish)}};
    };
    // The records cover four known finish values and one unknown, 7, with the two amount types
    // taking turns.
    m_fixture->server->script("userAssets/GetBuyOrderFund",
                              AssetsFixture::reply(QJsonArray{record("-2", "1"), record("-1", "2"), record("0", "1"),
                                                              record("1", "2"), record("7", "1")}));
    MyFoundDetailViewController *page = openDetail();
    // The records are requested when their segment is chosen, so the test switches to it before
    // waiting for the five rows.
    page->segment()->setSelectedSegmentIndex(1, false, true);
    WAIT_COMPARE(page->dealRecords().size(), 5);
    const DevServer::Request sent = m_fixture->requests("userAssets/GetBuyOrderFund").first();
    QCOMPARE(sent.params.value("fundCode"), QString("960004"));
    QCOMPARE(sent.params.value("page"), QString("1"));
    QCOMPARE(sent.params.value("pageSize"), QString("20"));
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    // These follow the order of the scripted records: -2, -1, 0, 1 and 7. The unknown 7 gets an
    // empty text and the same grey as the failed and withdrawn ones.
    const QStringList states{"交易失败", "已撤销", "确认中", "确认成功", ""};
    const QStringList colours{"999999", "999999", "ef443b", "3fae30", "999999"};
    for (int i = 0; i < 5; ++i) {
        // The row is brought into view before its cell is asked for, since a table need not have a
        // cell for a row that is off screen.
        page->tableView()->scrollToRow({2, i}, false);
        auto *row = static_cast<DealRecordsTableViewCell *>(page->tableView()->cellForRow({2, i}));
        QVERIFY(row);
        QCOMPARE(row->stateLB()->text(), states.at(i));
        QVERIFY(row->stateLB()->styleSheet().contains(colours.at(i)));
        // Rows 0, 2 and 4 have type 1 and read as buys; rows 1 and 3 have type 2 and read as
        // sales.
        QCOMPARE(row->saleOrBuyLB()->text(), i % 2 == 0 ? QString("买入") : QString("卖出"));
    }
    page->tableView()->scrollToRow({2, 0}, false);
    renderToPng(m_fixture->window.get(), "held-fund-records");
    // Switching back and forth asks nothing more.
    page->segment()->setSelectedSegmentIndex(0, false, true);
    page->segment()->setSelectedSegmentIndex(1, false, true);
    QCOMPARE(m_fixture->requests("userAssets/GetBuyOrderFund").size(), 1);
    // Row 0 is the failed trade, and selecting it opens nothing. Settling first gives a late push
    // time to show up, so the check cannot pass too early.
    page->tableView()->selectRow({2, 0});
    QVERIFY(settle());
    QCOMPARE(m_fixture->topName(), QString("MyFoundDetailViewController"));
    // The withdrawn trade in row 1 does open its progress page, so having ended without success is
    // not what blocks a row.
    page->tableView()->selectRow({2, 1});
    WAIT_COMPARE(m_fixture->topName(), QString("PurchaseRecordViewController"));
    const auto *progress = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // TT-1 proves that the chosen row was handed on, not the first one or the one selected before.
    QCOMPARE(progress->passValue().value<DealItemModel>().ttyId, QString("TT-1"));
}

void TestHeldFunds::moneyFundCaptions() {
    // The reply says 0 for the money type while the page is opened with 1. The captions below are
    // those of a money fund, so the reply's value must not change them.
    scriptDetail({{"code", "960001"}, {"fund_money_type", "0"}});
    MyFoundDetailViewController *page = openDetail("960001", "1");
    QCOMPARE(page->segment()->sectionTitles(), QStringList({"七日年化", "交易记录"}));
    auto *row = static_cast<FundDetailTableCell *>(page->tableView()->cellForRow({1, 0}));
    // The caption of the daily figure changes together with the first segment title; for the
    // ordinary fund it reads 日涨幅.
    QCOMPARE(row->dayYearLabel()->text(), QString("七日年化"));
    // The action is called directly instead of through a button, so this checks where it leads and
    // not how the button is wired.
    page->rightAction();
    WAIT_COMPARE(m_fixture->topName(), QString("StockAndFundsDetail2ViewController"));
}

ORBELUNE_TEST_MAIN(TestHeldFunds)
#include "tst_heldfunds.moc"
