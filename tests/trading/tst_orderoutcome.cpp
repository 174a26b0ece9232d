#include "TradingTesting.h"

#include "core/net/Config.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "programmes/ProgrammeScreens.h"
#include "programmes/follow/BuyProCommitOrderViewController.h"
#include "tests/support/DroppingProxy.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/cash/WithDrawViewController.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/pay/PaySelectView.h"
#include "trading/redeem/SaleFundFooter.h"
#include "trading/redeem/SaleFundInputViewController.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QLineEdit>

// An order that is out keeps its screen on show: the back button, Esc, Alt+Left, the mouse's back button and a tab
// switch wait until the order's outcome has shown on it, so the user never leaves an order in silence.
class TestOrderOutcome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<TradingFixture>();
        registerProgrammeScreens();
    }
    void init() {
        if (m_proxy)
            m_proxy->closeAll();
        m_fixture->reset();
        if (!m_proxy)
            m_proxy = std::make_unique<DroppingProxy>(m_fixture->server->apiPort());
        Config::shareInstance()->setHostName(m_proxy->host());
        // The stack is one tab of two, so a tab switch can be tried.
        m_tabs = new TabBarController;
        m_fixture->window->setRootViewController(m_tabs);
        m_tabs->setViewControllers({m_fixture->nav, new NavigationController(new FullScreenViewController)});
    }
    void cleanup() {
        m_proxy->release();
        m_fixture->close();
    }

    void screenStaysUntilTheOutcome_data();
    void screenStaysUntilTheOutcome();

private:
    FullScreenViewController *submit(const QString &flow);
    // Every way of leaving a screen the user has.
    void tryToLeave(FullScreenViewController *screen) {
        screen->leftbtn()->click();
        QTest::keyClick(m_fixture->window.get(), Qt::Key_Escape);
        QTest::keyClick(m_fixture->window.get(), Qt::Key_Left, Qt::AltModifier);
        QTest::mousePress(m_fixture->window.get(), Qt::BackButton, {}, QPoint(180, 300));
        QTest::mouseRelease(m_fixture->window.get(), Qt::BackButton, {}, QPoint(180, 300));
        m_tabs->setSelectedIndex(1);
    }

    std::unique_ptr<TradingFixture> m_fixture;
    std::unique_ptr<DroppingProxy> m_proxy;
    TabBarController *m_tabs = nullptr;
};

void TestOrderOutcome::screenStaysUntilTheOutcome_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("buy") << "buy"
                         << "fundInfo/userBuyFund"
                         << "PurchaseRecordViewController";
    QTest::newRow("sale") << "sale"
                          << "fundInfo/redemptionFund"
                          << "PurchaseRecordViewController";
    QTest::newRow("top-up") << "top-up"
                            << "money/ReCharge"
                            << "DemandRecordViewController";
    QTest::newRow("withdrawal") << "withdrawal"
                                << "money/Withdraw"
                                << "ChargeResultViewController";
    QTest::newRow("pay-sheet buy") << "pay-sheet buy"
                                   << "fundInfo/userBuyFund"
                                   << "PurchaseRecordViewController";
    QTest::newRow("follow-buy") << "follow-buy"
                                << "fundinfo/buyFundGroup"
                                << "BuyProDetailViewController";
}

void TestOrderOutcome::screenStaysUntilTheOutcome() {
    QFETCH(QString, flow);
    QFETCH(QString, path);
    QFETCH(QString, outcome);
    m_proxy->hold(path);
    FullScreenViewController *screen = submit(flow);
    WAIT_COMPARE(m_fixture->requests(path).size(), 1);

    tryToLeave(screen);
    QCOMPARE(m_tabs->selectedIndex(), 0);
    QCOMPARE(m_fixture->top(), screen);
    QVERIFY(screen->isOnScreen());
    renderToPng(m_fixture->window.get(), "order-out-" + flow);

    m_proxy->release();
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), outcome);
    QCOMPARE(m_fixture->requests(path).size(), 1);
    // The outcome has shown: the user goes where they like again.
    m_tabs->setSelectedIndex(1);
    QCOMPARE(m_tabs->selectedIndex(), 1);
}

FullScreenViewController *TestOrderOutcome::submit(const QString &flow) {
    const QVariantMap fund{{"code", "960004"},
                           {"name", "澄岚新兴动力股票证券投资基金"},
                           {"state", "real"},
                           {"fund_money_type", "0"},
                           {"step", "0"}};
    if (flow == QLatin1String("buy")) {
        auto *screen = m_fixture->push(new BuyFundInputViewController, fund);
        waitOrFail([screen] { return screen->tableView()->numberOfRowsInSection(0) == 3; });
        screen->tableView()->selectRow({0, 0});
        screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
        QTest::keyClicks(screen->buyTF(), "1000");
        if (!screen->viewFooter()->agreeBtn()->isSelected())
            screen->viewFooter()->agreeBtn()->click();
        screen->viewFooter()->sureButton()->click();
        waitOrFail([screen] { return screen->sheet()->passwordInputView(); });
        TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
        screen->sheet()->passwordInputView()->fireButton()->click();
        return screen;
    }
    if (flow == QLatin1String("sale")) {
        auto *screen = m_fixture->push(new SaleFundInputViewController, fund);
        waitOrFail([screen] { return !screen->saleFundMin().share.isEmpty(); });
        QTest::keyClicks(screen->buyTF(), "500");
        screen->viewFooter()->sureButton()->click();
        TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
        screen->sheet()->passwordInputView()->fireButton()->click();
        return screen;
    }
    if (flow == QLatin1String("top-up")) {
        auto *screen = m_fixture->push(new ChargeViewController, {}, "charge");
        waitOrFail([this, screen] {
            return !screen->HUD()->isShowing() && !m_fixture->requests("Money/GetBankLimit").isEmpty();
        });
        QTest::keyClicks(screen->moneyTF(), "500");
        waitOrFail([screen] { return screen->footerView()->confirmBtn()->isEnabled(); });
        screen->footerView()->confirmBtn()->click();
        waitOrFail([screen] { return screen->sheet()->passwordInputView(); });
        TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
        screen->sheet()->passwordInputView()->fireButton()->click();
        return screen;
    }
    if (flow == QLatin1String("withdrawal")) {
        auto *screen = m_fixture->push(new WithDrawViewController, {});
        waitOrFail([screen] { return !screen->HUD()->isShowing() && screen->moneyTF(); });
        screen->moneyTF()->setText("500");
        TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
        screen->footer()->confirmBtn()->click();
        return screen;
    }
    if (flow == QLatin1String("pay-sheet buy")) {
        auto *screen =
            m_fixture->push(new PayMentViewController,
                            {{"price", "1000"}, {"fundCode", "960004"}, {"share", "1000"}, {"step", "0"}}, "buy");
        waitOrFail([screen] { return screen->confirmButton()->isEnabled() && !screen->HUD()->isShowing(); });
        TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
        screen->confirmButton()->click();
        return screen;
    }
    auto *screen = m_fixture->push(
        new BuyProCommitOrderViewController,
        {{"ppAmount", "733.30"}, {"price", "1000.00"}, {"code", "000000"}, {"vuserId", "30001"}, {"step", "0"}});
    waitOrFail([screen] {
        return !screen->viewFooter()->tipOneLabel()->text().isEmpty() && !screen->userAsset().amount.isEmpty() &&
               !screen->bankLimit().max_per_txn.isEmpty();
    });
    screen->viewFooter()->agreeBtn()->click();
    screen->viewFooter()->sureButton()->click();
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->sheet()->passwordInputView()->fireButton()->click();
    return screen;
}

ORBELUNE_TEST_MAIN(TestOrderOutcome)
#include "tst_orderoutcome.moc"
