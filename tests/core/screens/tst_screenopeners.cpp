#include "core/screens/FundPageOpener.h"
#include "core/screens/TradeScreenOpener.h"
#include "funds/detail/FundDetailTitleView.h"
#include "funds/detail/FundScreens.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/ScreenRegistry.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReadyAccountFixture.h"
#include "tests/support/TestSetup.h"
#include "trading/TradingScreens.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/redeem/SaleFundInputViewController.h"

#include <QLineEdit>

// What the fund page and the trade screens are handed, whoever opens them: the real screens, registered by their
// folders, show the fund they were handed and ask the server of it, so a key the opener writes and the screen does
// not read fails here.
class tst_ScreenOpeners : public QObject {
    Q_OBJECT

    FullScreenViewController *opened() const {
        ViewController *top = m_fixture->top();
        return top == m_fixture->home ? nullptr : qobject_cast<FullScreenViewController *>(top);
    }

    // The fund a request of `path` was last asked for, once one was.
    QString askedFund(const QString &path, const QString &key) const {
        const QList<DevServer::Request> asked = m_fixture->requests(path);
        return asked.isEmpty() ? QString() : asked.last().params.value(key);
    }

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<ReadyAccountFixture>();
        registerFundScreens();
        registerTradingScreens();
    }

    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }
    void cleanupTestCase() { m_fixture.reset(); }

    void tradeScreensReadTheirHandOver_data() {
        QTest::addColumn<int>("trade");
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("shownAmount");
        QTest::newRow("buy") << int(TradeScreenOpener::Buy) << QVariant() << "";
        QTest::newRow("followed buy") << int(TradeScreenOpener::Buy) << QVariant("5000") << "5000";
        QTest::newRow("sale") << int(TradeScreenOpener::Sale) << QVariant() << "";
        QTest::newRow("followed sale, empty amount") << int(TradeScreenOpener::Sale) << QVariant("") << "";
    }

    void tradeScreensReadTheirHandOver() {
        QFETCH(int, trade);
        QFETCH(QVariant, amount);
        QFETCH(QString, shownAmount);
        TradeScreenOpener::Order order{.code = "960004", .name = "澄岚新兴动力股票", .fundMoneyType = "0", .step = 3};
        if (amount.isValid())
            order.amount = amount.toString();
        TradeScreenOpener::open(m_fixture->nav, TradeScreenOpener::Trade(trade), order);
        FundDetailTitleView *title = nullptr;
        if (trade == TradeScreenOpener::Buy) {
            auto *buy = qobject_cast<BuyFundInputViewController *>(opened());
            QVERIFY(buy);
            title = buy->titleView();
            WAIT_VERIFY(buy->buyTF());
            QCOMPARE(buy->buyTF()->text(), shownAmount);
            WAIT_COMPARE(askedFund("money/MergeBuyApi", "fundCode"), QString("960004"));
        } else {
            auto *sale = qobject_cast<SaleFundInputViewController *>(opened());
            QVERIFY(sale);
            title = sale->titleView();
            WAIT_COMPARE(askedFund("fundinfo/checkFundShare", "fundCode"), QString("960004"));
        }
        QCOMPARE(title->titleLB()->text(), QString("澄岚新兴动力股票"));
        QCOMPARE(title->subTtitleLB()->text(), QString("960004"));
        // The rest goes on to the trade's result, which tells a real trade and the page it came from.
        QCOMPARE(opened()->passDic().value("state"), QVariant("real"));
        QCOMPARE(opened()->passDic().value("fund_money_type"), QVariant("0"));
        QCOMPARE(opened()->passDic().value("step"), QVariant("3"));
    }

    // The fund page shows the fund made of the fields and asks its trend over the months the fields name.
    void fundPageReadsTheFundMadeOfItsFields() {
        FundPageOpener::open(m_fixture->nav, "960004", "澄岚新兴动力股票", "0", "3");
        auto *page = qobject_cast<StockAndFundsDetail2ViewController *>(opened());
        QVERIFY(page);
        const QString title = page->titleView()->titleLB()->text();
        QVERIFY2(title.contains("澄岚新兴动力股票") && title.contains("960004"), qPrintable(title));
        WAIT_COMPARE(askedFund("fund/GetHisData", "fCode"), QString("960004"));
        QCOMPARE(askedFund("fund/GetHisData", "changeDate"), QString("3"));
    }

    // A programme's fund row goes as it is, its kind and share included.
    void fundPageTakesAWholeReference() {
        DepositionPlan_FundInfo row;
        row.fundCode = "510303";
        row.fund_type = "10300";
        row.proportion = "40";
        FundPageOpener::openReference(m_fixture->nav, QVariant::fromValue(row));
        QVERIFY(qobject_cast<StockAndFundsDetail2ViewController *>(opened()));
        const auto fund = opened()->passDic().value("FundInfo").value<DepositionPlan_FundInfo>();
        QCOMPARE(fund.fundCode, QString("510303"));
        QCOMPARE(fund.fund_type, QString("10300"));
        QCOMPARE(fund.proportion, QString("40"));
        WAIT_COMPARE(askedFund("fund/getFundInfo", "fCode"), QString("510303"));
    }

private:
    std::unique_ptr<ReadyAccountFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_ScreenOpeners)
#include "tst_screenopeners.moc"
