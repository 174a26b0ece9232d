#include "TradingTesting.h"

#include "platform/TabBarController.h"
#include "programmes/ProgrammeScreens.h"

// How a row places its order.
using Place = FullScreenViewController *(*)(TradingFixture &fixture);
Q_DECLARE_METATYPE(Place)

namespace {

// A buy the payment screen confirms.
FullScreenViewController *paymentBuy(TradingFixture &fixture) {
    return PlaceOrder::payment(fixture, {{"price", "1000"}, {"fundCode", "960004"}, {"share", "1000"}, {"step", "0"}},
                               "buy");
}

} // namespace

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
        resetThroughProxy(*m_fixture, m_proxy);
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
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("outcome");
    const QList<std::tuple<const char *, Place, QString, QString>> flows{
        {"buy", PlaceOrder::buy, "fundInfo/userBuyFund", "PurchaseRecordViewController"},
        {"sale", PlaceOrder::sale, "fundInfo/redemptionFund", "PurchaseRecordViewController"},
        {"top-up", PlaceOrder::topUp, "money/ReCharge", "DemandRecordViewController"},
        {"withdrawal", PlaceOrder::withdrawal, "money/Withdraw", "ChargeResultViewController"},
        {"pay-sheet buy", paymentBuy, "fundInfo/userBuyFund", "PurchaseRecordViewController"},
        {"follow-buy", PlaceOrder::followBuy, "fundinfo/buyFundGroup", "BuyProDetailViewController"},
    };
    for (const auto &[name, place, path, outcome] : flows)
        QTest::newRow(name) << place << path << outcome;
}

void TestOrderOutcome::screenStaysUntilTheOutcome() {
    QFETCH(Place, place);
    QFETCH(QString, path);
    QFETCH(QString, outcome);
    m_proxy->hold(path);
    FullScreenViewController *screen = place(*m_fixture);
    QVERIFY(screen);
    WAIT_COMPARE(m_fixture->requests(path).size(), 1);

    tryToLeave(screen);
    QCOMPARE(m_tabs->selectedIndex(), 0);
    QCOMPARE(m_fixture->top(), screen);
    QVERIFY(screen->isOnScreen());
    renderToPng(m_fixture->window.get(), QStringLiteral("order-out-") + QString::fromUtf8(QTest::currentDataTag()));

    m_proxy->release();
    WAIT_COMPARE(TradingFixture::screenName(m_fixture->top()), outcome);
    QCOMPARE(m_fixture->requests(path).size(), 1);
    // The outcome has shown: the user goes where they like again.
    m_tabs->setSelectedIndex(1);
    QCOMPARE(m_tabs->selectedIndex(), 1);
}

ORBELUNE_TEST_MAIN(TestOrderOutcome)
#include "tst_orderoutcome.moc"
