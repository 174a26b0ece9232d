#include "account/AccountScreens.h"
#include "account/centre/PersonalInfoCenterViewController.h"
#include "account/common/AccountField.h"
#include "account/login/LoginFooterView.h"
#include "account/login/LoginViewController.h"
#include "assets/AssetScreens.h"
#include "assets/funds/FundDetailTableCell.h"
#include "assets/funds/MyFoundDetailHeadView.h"
#include "assets/funds/MyFoundDetailViewController.h"
#include "assets/funds/MyFundsTableCell.h"
#include "assets/funds/MyFundsViewController.h"
#include "assets/records/DealDetailStyleOneCell.h"
#include "assets/records/DealDetailViewController.h"
#include "assets/records/DealListViewController.h"
#include "assets/records/PurchaseRecordViewController.h"
#include "assets/rich/AccountTableViewCell0.h"
#include "assets/rich/MyRichTableCell.h"
#include "assets/rich/MyRichViewController.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/Pricing.h"
#include "funds/detail/FundScreens.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_0.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "platform/ActionSheet.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeenText.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"
#include "trading/TradingScreens.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/buy/BuyFundTipCell.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/pay/PaySelectView.h"
#include "trading/redeem/SaleFundFooter.h"
#include "trading/redeem/SaleFundInputViewController.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>

#include <cmath>
#include <memory>

// The money road of a new user of the development server, through the app's own screens: sign in, buy a fund,
// follow the order, let the server's clock confirm it, find the holding in the real account and sell part of it.
// Every figure one screen shows of the fund must be the one the others show.
class TestRoadTrade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void buyConfirmHoldAndRedeem();

private:
    // The real account's figures as 实盘账户 shows them, in cents.
    struct Account {
        qint64 total = 0;
        qint64 cash = 0;
        qint64 funds = 0;
        qint64 unconfirmed = 0;
        // The income the cash account was paid so far, as its page says.
        qint64 income = 0;
        // The programmes held, beyond their money awaiting shares, which the page counts in its total and shows no row
        // of.
        qint64 programmes = 0;
    };

    static qint64 cents(const QString &shown) {
        QString digits = QTextDocumentFragment::fromHtml(shown).toPlainText();
        digits.remove(QLatin1Char(',')).remove(QLatin1Char('+'));
        digits.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
        return std::llround(digits.toDouble() * 100);
    }
    static QString plain(const QLabel *label) {
        return seenText(QTextDocumentFragment::fromHtml(label->text()).toPlainText());
    }
    static QString screenName(const ViewController *screen) {
        return screen ? ScreenRegistry::screenName(screen) : QString();
    }
    ViewController *top() const { return m_nav->topViewController(); }
    ViewController *presented() const {
        ViewController *shown = m_window->rootViewController()->presentedViewController();
        if (!shown)
            shown = m_nav->presentedViewController();
        if (auto *stack = qobject_cast<NavigationController *>(shown))
            return stack->topViewController();
        return shown;
    }
    template <class Screen> Screen *topAs() const { return qobject_cast<Screen *>(top()); }
    qsizetype asked(const QString &path) const { return m_server->requestsFor(path).size(); }
    // The texts a widget shows, in the order of its labels, joined by "|".
    static QString texts(QWidget *widget) {
        QStringList shown;
        for (QLabel *label : widget->findChildren<QLabel *>()) {
            if (label->isVisibleTo(widget) && !label->text().isEmpty())
                shown.append(plain(label));
        }
        return shown.join(QLatin1Char('|'));
    }
    static QString rowTexts(TableView *table, int section, int row) {
        TableViewCell *cell = table->cellForRow({section, row});
        return cell ? texts(cell) : QString();
    }
    static void type(TradePasswordSheet *sheet, const QString &digits) {
        for (QChar digit : digits)
            sheet->keyboard()->keyTitled(QString(digit))->click();
    }

    void signInFromTheRealAccount();
    MyRichViewController *openRealAccount();
    Account realAccount();
    QString fundPageNet();
    // Buys and answers the fee the buy screen estimated, in cents.
    qint64 buyOnTheFundPage();
    // The records list the new order first, in `state`, for the money paid; opens it.
    PurchaseRecordViewController *openTheOrderFromTheRecords(const QString &state);
    MyFoundDetailViewController *openHolding();
    static FundDetailTableCell *heldFigures(MyFoundDetailViewController *holding) {
        return static_cast<FundDetailTableCell *>(holding->tableView()->cellForRow({1, 0}));
    }
    void redeemPart(MyFoundDetailViewController *holding, const QString &share);

    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<Window> m_window;
    NavigationController *m_nav = nullptr;
};

// A fund the ready account does not hold yet, bought with 1,000.00 from its cash account.
static const QString Code = QStringLiteral("960003");
static const QString Name = QStringLiteral("澄岚稳泰纯债债券A");
static constexpr qint64 Paid = 100000;
// 2026-12-14 10:00 and the next two openings of the exchanges, in Shanghai.
static constexpr qint64 MondayMorning = 1797213600;
static constexpr qint64 TuesdayOpening = 1797298200;
static constexpr qint64 WednesdayOpening = 1797384600;

void TestRoadTrade::initTestCase() {
    prepareScreenTests();
    registerFundScreens();
    registerAccountScreens();
    registerTradingScreens();
    registerAssetScreens();
    m_server = std::make_unique<TestServer>();
    // Monday morning, so the order counts on the day it is placed.
    m_server->startOver(MondayMorning);
    UpdateCheck::reset();
    UpdateCheck::setDone();
    MobileSession::shareInstance()->setIsLogin(false);
    User::shareInstance()->clear();
    m_window = std::make_unique<Window>();
    auto *shell = new ZOVTabBarViewController;
    m_window->setRootViewController(shell);
    m_window->makeKeyAndVisible();
    shell->setSelectedIndex(4);
    m_nav = qobject_cast<NavigationController *>(shell->selectedViewController());
    QVERIFY(m_nav);
}

void TestRoadTrade::cleanupTestCase() {
    m_window.reset();
    DataCenter::datacenter()->endGeneration();
    m_server.reset();
}

// 我的 → 实盘账户 has a signed-out user sign in first.
void TestRoadTrade::signInFromTheRealAccount() {
    auto *centre = qobject_cast<PersonalInfoCenterViewController *>(top());
    QVERIFY(centre);
    centre->tableView()->selectRow({1, 0});
    WAIT_VERIFY(topAs<MyRichViewController>());
    auto *rich = topAs<MyRichViewController>();
    // Signed out, the page asks for the sign-in at once; its panel's button asks again once that was closed.
    if (!qobject_cast<LoginViewController *>(presented())) {
        WAIT_VERIFY(rich->unLoginView() && rich->unLoginView()->isVisible());
        rich->loginButton()->click();
    }
    WAIT_VERIFY(qobject_cast<LoginViewController *>(presented()));
    auto *login = qobject_cast<LoginViewController *>(presented());
    QTest::keyClicks(login->PhoneInput(), QStringLiteral("13800138000"));
    QTest::keyClicks(login->PasswordInput(), QStringLiteral("abc12345"));
    login->footerView()->loginBtn()->click();
    WAIT_VERIFY(MobileSession::shareInstance()->isLogin() && !presented());
    QCOMPARE(User::shareInstance()->phone, QStringLiteral("13800138000"));
    QCOMPARE(User::shareInstance()->userId, QStringLiteral("20001"));
}

MyRichViewController *TestRoadTrade::openRealAccount() {
    m_nav->popToRootViewController(false);
    const qsizetype before = asked(AssetsApi::UserAssetsPath);
    qobject_cast<PersonalInfoCenterViewController *>(top())->tableView()->selectRow({1, 0});
    auto *rich = topAs<MyRichViewController>();
    if (!rich)
        return nullptr;
    waitOrFail([&] { return asked(AssetsApi::UserAssetsPath) > before && !rich->HUD()->isShowing(); });
    return rich;
}

// What 实盘账户 shows once its own reply came: a copy kept from before may show first.
TestRoadTrade::Account TestRoadTrade::realAccount() {
    MyRichViewController *rich = openRealAccount();
    if (!rich)
        return {};
    const User *user = User::shareInstance();
    const QJsonObject truth = WorldSession::resultOf(*m_server, QStringLiteral("POST"), AssetsApi::UserAssetsPath,
                                                     {{QStringLiteral("userId"), user->userId},
                                                      {QStringLiteral("userAuthStr"), user->userAuthStr}})
                                  .toObject();
    const auto header = [rich] { return static_cast<AccountTableViewCell0 *>(rich->tableView()->cellForRow({0, 0})); };
    const auto row = [rich](int index) {
        return static_cast<MyRichTableCell *>(rich->tableView()->cellForRow({1, index}));
    };
    waitOrFail([&] {
        return cents(header()->totalStateLB()->text()) == cents(truth.value(QLatin1String("assets"))
                                                                    .toObject()
                                                                    .value(QLatin1String("countAmount"))
                                                                    .toString()) &&
               cents(row(0)->amountLable()->text()) == cents(truth.value(QLatin1String("amount")).toString());
    });
    const qint64 income =
        cents(WorldSession::resultOf(
                  *m_server, QStringLiteral("GET"), QStringLiteral("userassets/GetBbAssets"),
                  {{QStringLiteral("userId"), user->userId}, {QStringLiteral("userAuthStr"), user->userAuthStr}})
                  .toObject()
                  .value(QLatin1String("totalincome"))
                  .toString());
    // The programmes' worth counts what their parts awaiting shares were paid, which is money on its way too.
    const QJsonObject pro = truth.value(QLatin1String("category")).toObject().value(QLatin1String("pro")).toObject();
    const qint64 programmes = cents(pro.value(QLatin1String("countAmount")).toString()) -
                              cents(pro.value(QLatin1String("buying")).toString());
    return {cents(header()->totalStateLB()->text()),
            cents(row(0)->amountLable()->text()),
            cents(row(1)->amountLable()->text()),
            cents(header()->toBeSureLB()->text()),
            income,
            programmes};
}

// The unit net value the fund page shows.
QString TestRoadTrade::fundPageNet() {
    DepositionPlan_FundInfo info;
    info.fundCode = Code;
    info.fundName = Name;
    info.fund_money_type = QStringLiteral("0");
    auto *page = new StockAndFundsDetail2ViewController;
    page->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(info)}});
    m_nav->pushViewController(page, false);
    // A copy kept from an earlier visit may show until the world's own reply comes.
    const QString net = WorldSession::resultOf(*m_server, QStringLiteral("GET"), QStringLiteral("fund/getFundInfo"),
                                               {{QStringLiteral("fCode"), Code}})
                            .toObject()
                            .value(QLatin1String("fundTypeInfo"))
                            .toObject()
                            .value(QLatin1String("fund_net"))
                            .toString();
    const auto figures = [page] {
        page->tableView()->scrollToRow({0, 1}, false);
        return qobject_cast<StockAndFundsDetail2TableViewCell0_0 *>(page->tableView()->cellForRow({0, 1}));
    };
    waitOrFail([&] { return figures() && figures()->pctValueLB3->text() == net; });
    renderToPng(m_window.get(), "road-trade-fund-page");
    return figures() ? figures()->pctValueLB3->text() : QString();
}

// From the fund page: 购买, the real buy, 1,000.00 from the cash account, the trade password.
qint64 TestRoadTrade::buyOnTheFundPage() {
    auto *page = topAs<StockAndFundsDetail2ViewController>();
    if (!page || !waitUntil([&] { return page->buyButton()->isEnabled(); }))
        return -1;
    page->buyButton()->click();
    if (ActionSheet::visibleSheets().isEmpty())
        return -1;
    ActionSheet::visibleSheets().first()->clickButtonAtIndex(0);
    auto *buy = topAs<BuyFundInputViewController>();
    if (!buy || !waitUntil([&] { return buy->tableView()->numberOfRowsInSection(0) == 3; }))
        return -1;
    buy->tableView()->selectRow({0, 0});
    buy->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    QTest::keyClicks(buy->buyTF(), QStringLiteral("1000"));
    if (!buy->viewFooter()->agreeBtn()->isSelected())
        buy->viewFooter()->agreeBtn()->click();
    auto *tip = qobject_cast<BuyFundTipCell *>(buy->tableView()->cellForRow({0, 2}));
    const QRegularExpressionMatch fee =
        QRegularExpression(QStringLiteral("估算费用([0-9.]+)元")).match(tip ? tip->tipLabel()->text() : QString());
    if (!fee.hasMatch() || !buy->viewFooter()->sureButton()->isEnabled())
        return -1;
    renderToPng(m_window.get(), "road-trade-buy");
    buy->viewFooter()->sureButton()->click();
    if (!waitUntil([&] { return buy->sheet()->passwordInputView(); }))
        return -1;
    type(buy->sheet(), QStringLiteral("135790"));
    buy->sheet()->passwordInputView()->fireButton()->click();
    waitOrFail([&] { return screenName(top()) == QLatin1String("PurchaseRecordViewController"); });
    return cents(fee.captured(1));
}

PurchaseRecordViewController *TestRoadTrade::openTheOrderFromTheRecords(const QString &state) {
    m_nav->popToRootViewController(false);
    m_nav->pushViewController(ScreenRegistry::shared()->create(QStringLiteral("DealListViewController")), false);
    auto *list = topAs<DealListViewController>();
    if (!list)
        return nullptr;
    // A copy of the list kept from before may show until the server's comes.
    const auto shown = [&] {
        TableView *table = list->allDealVC()->tableView();
        auto *row = table->numberOfRowsInSection(0) > 0
                        ? qobject_cast<DealDetailStyleOneCell *>(table->cellForRow({0, 0}))
                        : nullptr;
        return row && row->amountLabel()->text() == QStringLiteral("1,000.00元") &&
               row->stateLabel()->text() == state && texts(row).contains(Name);
    };
    if (!waitUntil(shown))
        return nullptr;
    list->allDealVC()->tableView()->selectRow({0, 0});
    auto *order = topAs<PurchaseRecordViewController>();
    if (order)
        waitOrFail([&] { return order->fundDetailModel().has_value(); });
    return order;
}

// 我的 → 实盘账户 → 基金 → the fund's row.
MyFoundDetailViewController *TestRoadTrade::openHolding() {
    MyRichViewController *rich = openRealAccount();
    if (!rich)
        return nullptr;
    const qsizetype before = asked(QStringLiteral("userassets/getFundAssets"));
    rich->tableView()->selectRow({1, 1});
    auto *list = topAs<MyFundsViewController>();
    if (!list)
        return nullptr;
    const auto holds = [list] {
        const QList<MyFundModel> funds = list->funds();
        return std::any_of(funds.cbegin(), funds.cend(), [](const MyFundModel &fund) { return fund.code == Code; });
    };
    waitOrFail([&] { return asked(QStringLiteral("userassets/getFundAssets")) > before && holds(); });
    const QList<MyFundModel> funds = list->funds();
    const auto held =
        std::find_if(funds.cbegin(), funds.cend(), [](const MyFundModel &fund) { return fund.code == Code; });
    if (held == funds.cend())
        return nullptr;
    const int index = int(held - funds.cbegin());
    list->tableView()->scrollToRow({0, index}, false);
    auto *row = static_cast<MyFundsTableCell *>(list->tableView()->cellForRow({0, index}));
    if (plain(row->nameLabel()) != QStringLiteral("%1(%2)").arg(Name, Code))
        return nullptr;
    const qsizetype details = asked(QStringLiteral("userassets/fundDetail"));
    list->tableView()->selectRow({0, index});
    auto *detail = topAs<MyFoundDetailViewController>();
    if (detail)
        waitOrFail([&] {
            return asked(QStringLiteral("userassets/fundDetail")) > details &&
                   !detail->fundModel().fundStatus.isEmpty();
        });
    return detail;
}

// 卖出 on the held fund, the shares and the trade password.
void TestRoadTrade::redeemPart(MyFoundDetailViewController *holding, const QString &share) {
    // Selling is offered once the holding's own reply has come.
    WAIT_VERIFY(holding->saleButton()->isEnabled());
    holding->saleButton()->click();
    WAIT_VERIFY(topAs<SaleFundInputViewController>());
    auto *sale = topAs<SaleFundInputViewController>();
    WAIT_VERIFY(!sale->saleFundMin().share.isEmpty());
    QTest::keyClicks(sale->buyTF(), share);
    QVERIFY(sale->viewFooter()->sureButton()->isEnabled());
    sale->viewFooter()->sureButton()->click();
    WAIT_VERIFY(sale->sheet()->passwordInputView());
    type(sale->sheet(), QStringLiteral("135790"));
    sale->sheet()->passwordInputView()->fireButton()->click();
    WAIT_COMPARE(screenName(top()), QStringLiteral("PurchaseRecordViewController"));
}

void TestRoadTrade::buyConfirmHoldAndRedeem() {
    signInFromTheRealAccount();
    const Account before = realAccount();
    QCOMPARE(before.total, before.cash + before.funds + before.programmes + before.unconfirmed);

    // The fund page and the buy road.
    m_nav->popToRootViewController(false);
    const QString net = fundPageNet();
    QVERIFY(!net.isEmpty());
    const qint64 fee = buyOnTheFundPage();
    QVERIFY(fee > 0);
    auto *progress = topAs<PurchaseRecordViewController>();
    QVERIFY(progress);
    WAIT_VERIFY(progress->fundDetailModel().has_value());
    QVERIFY(rowTexts(progress->tableView(), 0, 0).startsWith(QStringLiteral("买入|%1|1,000.00元").arg(Name)) ||
            rowTexts(progress->tableView(), 0, 0).startsWith(QStringLiteral("买入|%1|1000.00元").arg(Name)));
    QCOMPARE(progress->tableView()->numberOfRowsInSection(1), 4);
    // Paid from the cash account, not by the bank.
    QVERIFY(rowTexts(progress->tableView(), 1, 0).contains(QStringLiteral("zev账户扣款成功")));
    QVERIFY(!rowTexts(progress->tableView(), 1, 0).contains(QStringLiteral("银行")));
    QVERIFY(openTheOrderFromTheRecords(QStringLiteral("确认中")));

    // Paid from the cash account: the money waits for its shares, the total stays.
    const Account paid = realAccount();
    QCOMPARE(paid.cash, before.cash - Paid);
    QCOMPARE(paid.unconfirmed, before.unconfirmed + Paid);
    QCOMPARE(paid.total, before.total);

    // The next opening of the exchanges: the partner confirms the shares at Monday's net value, which the fund page
    // now shows, after the fee.
    m_server->world().setNow(TuesdayOpening);
    m_nav->popToRootViewController(false);
    const QString confirmedNet = fundPageNet();
    QVERIFY(confirmedNet != net);
    MyFoundDetailViewController *holding = openHolding();
    QVERIFY(holding);
    const qint64 netValue = std::llround(confirmedNet.toDouble() * 10000);
    const qint64 shares = (Paid - fee) * 10000 / netValue;
    // The page may show the list's copy of the holding until its own reply comes.
    WAIT_COMPARE(cents(heldFigures(holding)->shareLabel()->text()), shares);
    QCOMPARE(heldFigures(holding)->fundNetLabel()->text(), confirmedNet);
    const QString shownShares = heldFigures(holding)->shareLabel()->text();
    const qint64 value = Pricing::worth(shares, NetValue(netValue));
    QCOMPARE(cents(holding->headView()->totalLabel()->text()), value);
    QCOMPARE(cents(holding->headView()->ownerLabel()->text()), Paid);
    renderToPng(m_window.get(), "road-trade-holding");

    // The records show the confirmed order with the same figures.
    PurchaseRecordViewController *order = openTheOrderFromTheRecords(QStringLiteral("确认成功"));
    QVERIFY(order);
    // The confirmation's rows come with the order's own reply.
    WAIT_COMPARE(rowTexts(order->tableView(), 2, 1), QStringLiteral("确认份额|%1份").arg(shownShares));
    QVERIFY(rowTexts(order->tableView(), 2, 2).startsWith(QStringLiteral("确认净值|%1(").arg(confirmedNet)));
    QCOMPARE(rowTexts(order->tableView(), 2, 3),
             QStringLiteral("手续费|%1元").arg(QString::number(fee / 100.0, 'f', 2)));

    const Account confirmed = realAccount();
    renderToPng(m_window.get(), "road-trade-real-account");
    // The cash moved by its daily income only.
    QCOMPARE(confirmed.cash - confirmed.income, paid.cash - paid.income);
    QCOMPARE(confirmed.total, confirmed.cash + confirmed.funds + confirmed.programmes + confirmed.unconfirmed);
    QCOMPARE(confirmed.total - before.total, confirmed.cash - before.cash + confirmed.funds - before.funds +
                                                 confirmed.programmes - before.programmes + confirmed.unconfirmed -
                                                 before.unconfirmed);

    // Selling part: the shares leave at once, the money arrives once the sale is confirmed.
    redeemPart(holding = openHolding(), QStringLiteral("400"));
    MyFoundDetailViewController *after = openHolding();
    QVERIFY(after);
    WAIT_COMPARE(cents(heldFigures(after)->shareLabel()->text()), shares - 40000);
    // The next opening pays the sale at Tuesday's net value, less the fee its page publishes for shares held under
    // seven days, 1.50 %.
    m_server->world().setNow(WednesdayOpening);
    m_nav->popToRootViewController(false);
    const qint64 saleNet = std::llround(fundPageNet().toDouble() * 10000);
    const Account sold = realAccount();
    const qint64 gross = Pricing::worth(40000, NetValue(saleNet));
    QCOMPARE(sold.cash - sold.income, confirmed.cash - confirmed.income + gross - (gross * 150 + 5000) / 10000);
    QCOMPARE(sold.total, sold.cash + sold.funds + sold.programmes + sold.unconfirmed);

    // A programme paid from the cash account: the cash leaves and waits for the funds' shares as money on its way.
    const User *user = User::shareInstance();
    const WorldSession me{*m_server, user->userId, user->userAuthStr};
    const QString programmeOrder = me.posted(QStringLiteral("programme/userBuyProgramme"),
                                             {{QStringLiteral("programmeId"), QStringLiteral("3107")},
                                              {QStringLiteral("buyPrice"), QStringLiteral("1000.00")}})
                                       .toObject()
                                       .value(QLatin1String("programmeOrderId"))
                                       .toString();
    QCOMPARE(
        me.post(QStringLiteral("programme/payProgrammeFund"), {{QStringLiteral("orderId"), programmeOrder},
                                                               {QStringLiteral("password"), QStringLiteral("135790")},
                                                               {QStringLiteral("payType"), QStringLiteral("1")}}),
        QStringLiteral("100 支付成功"));
    const Account withProgramme = realAccount();
    renderToPng(m_window.get(), "road-trade-real-account-programme");
    QCOMPARE(withProgramme.cash, sold.cash - Paid);
    QCOMPARE(withProgramme.unconfirmed, sold.unconfirmed + Paid);
    QCOMPARE(withProgramme.total,
             withProgramme.cash + withProgramme.funds + withProgramme.programmes + withProgramme.unconfirmed);
}

ORBELUNE_TEST_MAIN(TestRoadTrade)
#include "tst_roadtrade.moc"
