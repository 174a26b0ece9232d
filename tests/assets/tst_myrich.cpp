/*
 * Checks the page of the user's real account against the development server: its figures, its
 * signed-out panel, its error view and the pages it leads to. Expected figures come from truth(),
 * the server's own account of the session, or from a reply set with script() before open().
 * header() and row() then reach the two sections of the table, the header in section 0 and the
 * account rows in section 1. The last test covers a separate overview list that asks the server
 * for nothing.
 */
#include "AssetsTesting.h"

#include "assets/rich/AccountTableViewCell0.h"
#include "assets/rich/AccountViewController.h"
#include "assets/rich/MyRichTableCell.h"
#include "assets/rich/MyRichViewController.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"
#include "devserver/world/Pricing.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "trading/sheet/TradeDisclosure.h"

class TestMyRich : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AssetsFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void signedOutShowsThePanelAndAsksNothing();
    void showsTheAccountOfTheServer();
    void figureRules_data();
    void figureRules();
    void replyWithoutCategoryKeepsTheRows();
    void aFailedLoadShowsNoFiguresAndOffersARetry();
    void userInfoOnlyForAShortIdCard_data();
    void userInfoOnlyForAShortIdCard();
    void rowsAndHeaderOpenTheirPages_data();
    void rowsAndHeaderOpenTheirPages();
    void aNewRowIsOneEntry();
    void signInFromThePanelLoadsTheTotals();
    void overviewListShowsItsLayout();

private:
    // Waits for one answer more than had been requested before, so that an earlier reply is not
    // taken for this page's own. The progress display has to be gone too. Signed out, no request
    // is sent and a wait for one would fail.
    MyRichViewController *open() {
        const qsizetype asked = m_fixture->requests("userAssets/getUserAssets").size();
        auto *page = m_fixture->push(new MyRichViewController);
        if (MobileSession::shareInstance()->isLogin())
            waitOrFail([&] {
                return answered(*m_fixture->server, "userAssets/getUserAssets", asked + 1) && !page->HUD()->isShowing();
            });
        return page;
    }
    static AccountTableViewCell0 *header(MyRichViewController *page) {
        return static_cast<AccountTableViewCell0 *>(page->tableView()->cellForRow({0, 0}));
    }
    // The cast is unchecked and relies on section 1 holding cells of this one class. A row added
    // there has to keep to it, as the one in aNewRowIsOneEntry() does.
    static MyRichTableCell *row(MyRichViewController *page, int index) {
        return static_cast<MyRichTableCell *>(page->tableView()->cellForRow({1, index}));
    }
    void script(const QJsonObject &result) {
        m_fixture->server->script("userAssets/getUserAssets", AssetsFixture::reply(result));
    }

    std::unique_ptr<AssetsFixture> m_fixture;
};

void TestMyRich::signedOutShowsThePanelAndAsksNothing() {
    AssetsFixture::signOut();
    MyRichViewController *page = open();
    QVERIFY(page->unLoginView()->isVisible());
    QCOMPARE(page->unLoginView()->geometry(), page->rect());
    QVERIFY(m_fixture->requests("userAssets/getUserAssets").isEmpty());
    QCOMPARE(page->navigationItem()->title(), QString("实盘账户"));
    renderToPng(m_fixture->window.get(), "myrich-signed-out");
}

void TestMyRich::showsTheAccountOfTheServer() {
    MyRichViewController *page = open();
    QVERIFY(!page->unLoginView()->isVisible());
    const DevServer::Request sent = m_fixture->requests("userAssets/getUserAssets").first();
    QCOMPARE(sent.params.value("userId"), User::shareInstance()->userId);
    QCOMPARE(sent.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
    // The world's cash, its funds at their net values, and the programme and the buy of 800.00 awaiting
    // confirmation: together the total. The programmes' worth counts the programme awaiting its shares too. The buy
    // was placed yesterday morning: Monday's net value is out, and it is worth its shares at it.
    const QJsonObject truth = m_fixture->truth("userAssets/getUserAssets");
    // With a null category the figure is read from assets, the totals of the whole account, and
    // otherwise from that entry of category. An absent key comes back as an empty string.
    const auto figure = [&truth](const char *category, const char *key) {
        const QJsonValue value =
            category ? truth.value("category").toObject().value(QLatin1String(category)) : truth.value("assets");
        return value.toObject().value(QLatin1String(key)).toString();
    };
    // Money is compared in whole cents, 12.34 as 1234, so that sums of decimal strings are not
    // thrown off by binary fractions.
    const auto cents = [](const QString &money) { return std::llround(money.toDouble() * 100); };
    // The total is cash, funds, programmes and what awaits confirmation, less the programme being
    // bought. That programme is in both the programmes' worth and the unconfirmed sum, so without
    // the subtraction its 5,000.00 would count twice.
    QCOMPARE(cents(figure(nullptr, "countAmount")),
             cents(truth.value("amount").toString()) + cents(figure("fund", "countAmount")) +
                 cents(figure("pro", "countAmount")) + cents(truth.value("unfirm").toString()) -
                 cents(figure("pro", "buying")));
    const QJsonObject bought =
        m_fixture->truth("userassets/transactionDetail", {{"detailId", "60006"}, {"ttyId", "TH6"}});
    // cents() serves here to turn the number of shares into hundredths, while the net value is
    // scaled by 10000, so that 1.2345 becomes 12345. The worth comes out in cents.
    const qint64 boughtWorth =
        Pricing::worth(cents(bought.value("reckon_fund_net_share").toString()),
                       NetValue(std::llround(bought.value("reckon_fund_net").toString().toDouble() * 10000)));
    // The buy of 800.00 is worth between 790.00 and 800.00 at that net value. The range also stops
    // a worth of 0, from an empty detail reply, from slipping through the next check.
    QVERIFY(boughtWorth > 79000 && boughtWorth < 80000);
    QCOMPARE(cents(truth.value("unfirm").toString()), 500000 + boughtWorth);
    QCOMPARE(cents(figure("pro", "buying")), 500000);
    WAIT_COMPARE(header(page)->totalStateLB()->text(), Utils::toFormatPriceString(figure(nullptr, "countAmount")));
    QCOMPARE(header(page)->accountBlanceLB()->text(), Utils::toFormatPriceString(truth.value("amount").toString()));
    QCOMPARE(header(page)->toBeSureLB()->text(), u'+' + Utils::toFormatPriceString(truth.value("unfirm").toString()));
    QCOMPARE(row(page, 0)->nameLabel()->text(), QString("zev"));
    QCOMPARE(row(page, 0)->amountLable()->text(), Utils::toFormatPriceString(truth.value("amount").toString()));
    QCOMPARE(row(page, 1)->nameLabel()->text(), QString("基金"));
    QCOMPARE(row(page, 1)->amountLable()->text(), Utils::toFormatPriceString(figure("fund", "countAmount")));
    QVERIFY(row(page, 0)->hintLB()->isVisible());
    QVERIFY(!row(page, 1)->hintLB()->isVisible());
    QVERIFY(!header(page)->helpBtn()->isVisible());
    renderToPng(m_fixture->window.get(), "myrich");
}

// Sign and colour follow the amount as shown and not the raw one: 0.004 rounds to 0.00 and gets
// neither a plus nor a gain's colour. Gains are red and losses green. A zero is pale in the header
// but dark in a row, hence the two colour columns.
void TestMyRich::figureRules_data() {
    QTest::addColumn<QString>("unfirm");
    QTest::addColumn<QString>("lastProfit");
    QTest::addColumn<QString>("sureText");
    QTest::addColumn<QString>("headerProfit");
    QTest::addColumn<QString>("headerColour");
    QTest::addColumn<QString>("rowProfit");
    QTest::addColumn<QString>("rowColour");
    QTest::newRow("zero") << "0"
                          << "0"
                          << "0.00"
                          << "0.00"
                          << "#c1cdd9"
                          << "0.00"
                          << "#333333";
    QTest::newRow("a fraction of a cent") << "12.5"
                                          << "0.004"
                                          << "+12.50"
                                          << "0.00"
                                          << "#c1cdd9"
                                          << "0.00"
                                          << "#333333";
    QTest::newRow("awaiting a fraction of a cent") << "0.004"
                                                   << "0"
                                                   << "0.00"
                                                   << "0.00"
                                                   << "#c1cdd9"
                                                   << "0.00"
                                                   << "#333333";
    QTest::newRow("a loss") << "-3"
                            << "-1234.5"
                            << "-3.00"
                            << "-1,234.50"
                            << "#3fae30"
                            << "-1,234.50"
                            << "#3fae30";
    QTest::newRow("a gain") << "1000"
                            << "8.1"
                            << "+1,000.00"
                            << "+8.10"
                            << "#ef443b"
                            << "+8.10"
                            << "#ef443b";
}

void TestMyRich::figureRules() {
    QFETCH(QString, unfirm);
    QFETCH(QString, lastProfit);
    QFETCH(QString, rowColour);
    // The same figures serve as the totals and as each category, and the last and the collected
    // profit are equal, so one expected text fits both header labels and both rows.
    const QJsonObject figures{{"countAmount", "100"}, {"lastProfit", lastProfit}, {"countProfit", lastProfit}};
    script({{"assets", figures},
            {"amount", "5"},
            {"unfirm", unfirm},
            {"category", QJsonObject{{"fund", figures}, {"bb", figures}, {"pro", figures}}}});
    MyRichViewController *page = open();
    // QTEST takes the expected value from the data column it names, which is why sureText and the
    // other columns used this way are not fetched above.
    QTEST(header(page)->toBeSureLB()->text(), "sureText");
    // What awaits confirmation is no gain or loss: it keeps the header's own colour.
    QCOMPARE(AssetsFixture::colourOf(header(page)->toBeSureLB()), QString("#c1cdd9"));
    QTEST(header(page)->lastDayProfitLB()->text(), "headerProfit");
    QTEST(header(page)->collectProfitLB()->text(), "headerProfit");
    QTEST(AssetsFixture::colourOf(header(page)->lastDayProfitLB()), "headerColour");
    for (int i : {0, 1}) {
        QTEST(row(page, i)->profitLabel()->text(), "rowProfit");
        QVERIFY(row(page, i)->profitLabel()->styleSheet().contains(rowColour.mid(1)));
    }
}

void TestMyRich::replyWithoutCategoryKeepsTheRows() {
    // The reply has a total and an amount but no unconfirmed sum, no profits and no categories.
    // Both rows must stay, with dashes for their figures; the amount of 1 alone does not fill the
    // first one.
    script({{"assets", QJsonObject{{"countAmount", "88"}}}, {"amount", "1"}});
    MyRichViewController *page = open();
    QCOMPARE(header(page)->totalStateLB()->text(), QString("88.00"));
    // What the reply does not give is unknown, not nothing.
    QCOMPARE(header(page)->toBeSureLB()->text(), QString("--"));
    QCOMPARE(header(page)->lastDayProfitLB()->text(), QString("--"));
    QCOMPARE(row(page, 0)->amountLable()->text(), QString("--"));
    QCOMPARE(row(page, 1)->amountLable()->text(), QString("--"));
}

void TestMyRich::aFailedLoadShowsNoFiguresAndOffersARetry() {
    m_fixture->server->script("userAssets/getUserAssets", DevServer::Reply::httpError(500));
    MyRichViewController *page = open();
    NetworkErrorView *error = page->networkErrorView();
    QVERIFY(error && error->isVisible());
    QCOMPARE(error->geometry(), page->rect());
    const QList<QLabel *> figures{header(page)->totalStateLB(), header(page)->accountBlanceLB(),
                                  header(page)->toBeSureLB(),   header(page)->lastDayProfitLB(),
                                  row(page, 0)->amountLable(),  row(page, 1)->profitLabel()};
    for (QLabel *figure : figures)
        QCOMPARE(figure->text(), QString("--"));
    renderToPng(m_fixture->window.get(), "myrich-failed-load");

    // The failing script stays in force until it is cleared, so this has to come before the tap
    // for the retry to get the server's normal answer.
    m_fixture->server->clearScripts();
    QTest::mouseClick(error->refreshNetworkBtn(), Qt::LeftButton);
    WAIT_VERIFY(!error->isVisible());
    QVERIFY(header(page)->totalStateLB()->text().contains(QRegularExpression("^[0-9,]+\\.[0-9]{2}$")));
}

void TestMyRich::userInfoOnlyForAShortIdCard_data() {
    QTest::addColumn<QString>("idCard");
    QTest::addColumn<bool>("asked");
    QTest::newRow("none") << "" << true;
    // The two lengths lie on either side of the limit: nine characters still make the page ask for
    // the user's details, ten no longer do.
    QTest::newRow("nine characters") << "330106199" << true;
    QTest::newRow("ten characters") << "3301061990" << false;
}

void TestMyRich::userInfoOnlyForAShortIdCard() {
    QFETCH(QString, idCard);
    QFETCH(bool, asked);
    User::shareInstance()->id_card = idCard;
    open();
    if (asked) {
        WAIT_VERIFY(m_fixture->requests("account/userInfo").size() == 1);
        // The server's record of the user replaces what the session held.
        WAIT_COMPARE(User::shareInstance()->id_card, QString("3301061990*******11234"));
        QCOMPARE(User::shareInstance()->bank_name, QString("澄岚银行"));
    } else {
        // Where no request is due there is nothing to wait for. The event loop settles first, so
        // that a request sent late would still be seen.
        QVERIFY(settle());
        QVERIFY(m_fixture->requests("account/userInfo").isEmpty());
    }
}

void TestMyRich::rowsAndHeaderOpenTheirPages_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("screen");
    QTest::newRow("cash account") << 1 << 0 << "CurrentAccountViewController";
    QTest::newRow("held funds") << 1 << 1 << "MyFundsViewController";
    QTest::newRow("header") << 0 << 0 << "MyRichViewController";
}

void TestMyRich::rowsAndHeaderOpenTheirPages() {
    QFETCH(int, section);
    // This local hides the helper row() for the rest of the function, so only header() can be
    // called by its plain name below.
    QFETCH(int, row);
    QFETCH(QString, screen);
    MyRichViewController *page = open();
    page->tableView()->selectRow({section, row});
    WAIT_COMPARE(m_fixture->topName(), screen);
    // A tap on the header itself opens nothing and leaves the page on top; its change button is
    // what leads on.
    if (section == 0) {
        header(page)->richChangeBtn()->click();
        WAIT_COMPARE(m_fixture->topName(), QString("RichChangeViewController"));
    }
}

void TestMyRich::aNewRowIsOneEntry() {
    MyRichViewController *page = open();
    // Gives the place of the visible disclosure label in the page's coordinates, however deep in
    // the table it is nested. Without one the result is (-1, -1), which the check of y below turns
    // into a failure.
    const auto disclosure = [page] {
        for (QLabel *label : page->tableView()->findChildren<QLabel *>()) {
            if (label->text() == TradeDisclosure::Text && label->isVisible())
                return label->mapTo(page, QPoint(0, 0));
        }
        return QPoint(-1, -1);
    };
    const QPoint shown = disclosure();
    QVERIFY(shown.y() > 0);

    bool tapped = false;
    // An entry carries the row's height, a function that makes its cell and one that runs on a
    // tap. The table has to be reloaded afterwards to count it, which takes section 1 from two
    // rows to three.
    page->rows().append(1, {60,
                            [] {
                                auto *cell = new MyRichTableCell;
                                cell->nameLabel()->setText(QStringLiteral("组合"));
                                return static_cast<TableViewCell *>(cell);
                            },
                            [&tapped] { tapped = true; }});
    page->tableView()->reloadData();
    QCOMPARE(page->tableView()->numberOfRowsInSection(1), 3);
    QCOMPARE(page->tableView()->rectForRow({1, 2}).height(), 60.0);
    QCOMPARE(row(page, 2)->nameLabel()->text(), QString("组合"));
    page->tableView()->selectRow({1, 2});
    QVERIFY(tapped);
    // The footer gives up the new row's height, so the disclosure stays where it was on the screen.
    QCOMPARE(disclosure(), shown);
}

void TestMyRich::signInFromThePanelLoadsTheTotals() {
    AssetsFixture::signOut();
    MyRichViewController *page = open();
    page->loginButton()->click();
    auto *stack = qobject_cast<NavigationController *>(page->presentedViewController());
    QVERIFY(stack);
    auto *login = qobject_cast<FullScreenViewController *>(stack->topViewController());
    QCOMPARE(ScreenRegistry::screenName(login), QString("LoginViewController"));
    // Cancelled: still signed out, nothing asked.
    login->dismissProcess()(2);
    QVERIFY(m_fixture->requests("userAssets/getUserAssets").isEmpty());
    // The session has to exist before the handler hears of success, because the page then loads
    // the account of whoever is signed in at that moment.
    m_fixture->signIn("13800138000");
    login->dismissProcess()(0);
    WAIT_VERIFY(!m_fixture->requests("userAssets/getUserAssets").isEmpty());
}

void TestMyRich::overviewListShowsItsLayout() {
    auto *page = m_fixture->push(new AccountViewController);
    QCOMPARE(page->tableView()->numberOfSections(), 3);
    QVERIFY(page->tableView()->cellForRow({0, 0}));
    QCOMPARE(page->tableView()->rectForRow({0, 0}).height(), 242.0);
    // Settling before the check lets a delayed request count as well. The whole list of requests
    // has to be empty, not just that of one path.
    QVERIFY(settle());
    QVERIFY(m_fixture->server->requests().isEmpty());
    renderToPng(m_fixture->window.get(), "account-overview");
}

ORBELUNE_TEST_MAIN(TestMyRich)
#include "tst_myrich.moc"
