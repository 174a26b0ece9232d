#include "core/screens/FullScreenViewController.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/TradeScreenOpener.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"

// What the fund page and the trade screens are handed, whoever opens them. Only the core's screens are registered,
// so the opened screens are placeholders that keep every hand-over.
class tst_ScreenOpeners : public QObject {
    Q_OBJECT

    FullScreenViewController *opened() const {
        ViewController *top = m_nav->topViewController();
        return top == m_screen ? nullptr : qobject_cast<FullScreenViewController *>(top);
    }

private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }

    void init() {
        m_window = std::make_unique<Window>();
        m_screen = new FullScreenViewController;
        m_nav = new NavigationController(m_screen);
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
    }

    void cleanup() { m_window.reset(); }

    void tradeScreensTakeOneHandOver_data() {
        QTest::addColumn<int>("trade");
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("handOver");
        const QVariantMap order{{"code", "960004"},
                                {"name", "澄岚新兴动力股票"},
                                {"state", "real"},
                                {"fund_money_type", "0"},
                                {"step", "3"}};
        QVariantMap followed = order;
        followed.insert("amount", "5000");
        QVariantMap followedWithoutAmount = order;
        followedWithoutAmount.insert("amount", "");
        QTest::newRow("buy") << int(TradeScreenOpener::Buy) << QVariant() << "BuyFundInputViewController" << order;
        QTest::newRow("sale") << int(TradeScreenOpener::Sale) << QVariant() << "SaleFundInputViewController" << order;
        QTest::newRow("followed buy") << int(TradeScreenOpener::Buy) << QVariant("5000") << "BuyFundInputViewController"
                                      << followed;
        // A followed trade names its amount even when the change had none.
        QTest::newRow("followed sale, empty amount")
            << int(TradeScreenOpener::Sale) << QVariant("") << "SaleFundInputViewController" << followedWithoutAmount;
    }

    void tradeScreensTakeOneHandOver() {
        QFETCH(int, trade);
        QFETCH(QVariant, amount);
        TradeScreenOpener::Order order{.code = "960004", .name = "澄岚新兴动力股票", .fundMoneyType = "0", .step = 3};
        if (amount.isValid())
            order.amount = amount.toString();
        TradeScreenOpener::open(m_nav, TradeScreenOpener::Trade(trade), order);
        QVERIFY(opened());
        QTEST(ScreenRegistry::screenName(opened()), "screen");
        QTEST(opened()->passDic(), "handOver");
    }

    void fundPageTakesTheFundMadeOfItsFields() {
        FundPageOpener::open(m_nav, "960004", "澄岚新兴动力股票", "1", "3");
        QVERIFY(opened());
        QCOMPARE(ScreenRegistry::screenName(opened()), FundPageOpener::ScreenName);
        QCOMPARE(opened()->passDic().keys(), QStringList{"FundInfo"});
        const QVariant handed = opened()->passDic().value("FundInfo");
        QVERIFY(handed.canConvert<DepositionPlan_FundInfo>());
        const auto fund = handed.value<DepositionPlan_FundInfo>();
        QCOMPARE(fund.fundCode, QString("960004"));
        QCOMPARE(fund.fundName, QString("澄岚新兴动力股票"));
        QCOMPARE(fund.fund_money_type, QString("1"));
        QCOMPARE(fund.changeDate, QString("3"));
    }

    // A programme's fund row goes as it is, its kind and share included.
    void fundPageTakesAWholeReference() {
        DepositionPlan_FundInfo row;
        row.fundCode = "510303";
        row.fund_type = "10300";
        row.proportion = "40";
        FundPageOpener::openReference(m_nav, QVariant::fromValue(row));
        QVERIFY(opened());
        const auto fund = opened()->passDic().value("FundInfo").value<DepositionPlan_FundInfo>();
        QCOMPARE(fund.fundCode, QString("510303"));
        QCOMPARE(fund.fund_type, QString("10300"));
        QCOMPARE(fund.proportion, QString("40"));
    }

private:
    std::unique_ptr<Window> m_window;
    NavigationController *m_nav = nullptr;
    FullScreenViewController *m_screen = nullptr;
};

ORBELUNE_TEST_MAIN(tst_ScreenOpeners)
#include "tst_screenopeners.moc"
