#include "devserver/world/DevWorld.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/Pricing.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"

#include <memory>

using WorldReading::shanghai;

// The one rule of money and shares at a net value and of the fees, at the edges of its rounding: shares are cut to
// the hundredth, worth and fees rounded half up once, the simulated books' money cut to the cent.
class tst_Pricing : public QObject {
    Q_OBJECT

    enum class Rule { Shares, Worth, CutWorth };

    std::unique_ptr<DevWorld> m_world;
    std::unique_ptr<FundPrices> m_prices;

private Q_SLOTS:
    void initTestCase() {
        m_world = std::make_unique<DevWorld>(QString(), QByteArray(), shanghai("2026-10-20 12:00"));
        m_prices = std::make_unique<FundPrices>(*m_world);
    }

    void atANetValue_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("net");
        QTest::addColumn<qint64>("expected");
        // 1,000.00 at 1.2345 is 810.0445 shares.
        QTest::newRow("shares cut, not rounded")
            << int(Rule::Shares) << qint64(100000) << qint64(12345) << qint64(81004);
        QTest::newRow("shares exact") << int(Rule::Shares) << qint64(18432) << qint64(18432) << qint64(10000);
        QTest::newRow("shares a cent short") << int(Rule::Shares) << qint64(18431) << qint64(18432) << qint64(9999);
        // 0.03 shares at 1.5000 are worth 0.045, at 1.4998 0.044994.
        QTest::newRow("worth half up") << int(Rule::Worth) << qint64(3) << qint64(15000) << qint64(5);
        QTest::newRow("worth under half") << int(Rule::Worth) << qint64(3) << qint64(14998) << qint64(4);
        QTest::newRow("worth owed, away from zero") << int(Rule::Worth) << qint64(-3) << qint64(15000) << qint64(-5);
        QTest::newRow("worth of 12,345.67 shares")
            << int(Rule::Worth) << qint64(1234567) << qint64(18432) << qint64(2275554);
        QTest::newRow("cut worth at half") << int(Rule::CutWorth) << qint64(3) << qint64(15000) << qint64(4);
        QTest::newRow("cut worth exact") << int(Rule::CutWorth) << qint64(50000) << qint64(18432) << qint64(92160);
    }
    void atANetValue() {
        QFETCH(int, rule);
        QFETCH(qint64, amount);
        QFETCH(qint64, net);
        QFETCH(qint64, expected);
        const NetValue value(net);
        switch (Rule(rule)) {
        case Rule::Shares:
            QCOMPARE(Pricing::shares(amount, value), expected);
            break;
        case Rule::Worth:
            QCOMPARE(Pricing::worth(amount, value), expected);
            break;
        case Rule::CutWorth:
            QCOMPARE(Pricing::cutWorth(amount, value), expected);
            break;
        }
    }

    // A day's move on the shares held through it, cut toward zero, a fall as a rise.
    void moved_data() {
        QTest::addColumn<qint64>("shares");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("rise") << qint64(10000) << qint64(10000) << qint64(10123) << qint64(123);
        QTest::newRow("rise under a cent") << qint64(3) << qint64(14000) << qint64(15000) << qint64(0);
        QTest::newRow("fall under a cent") << qint64(3) << qint64(15000) << qint64(14000) << qint64(0);
        QTest::newRow("fall") << qint64(30000) << qint64(15000) << qint64(14999) << qint64(-3);
    }
    void moved() {
        QFETCH(qint64, shares);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(qint64, expected);
        QCOMPARE(Pricing::moved(shares, NetValue(from), NetValue(to)), expected);
    }

    // 960004 charges 0.15% on a buy: on 10.00 that is 0.015, which rounds up, on 9.99 0.014985, which does not; a
    // programme buys without the fee.
    void buy_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<bool>("withFee");
        QTest::addColumn<qint64>("fee");
        QTest::addColumn<qint64>("shares");
        QTest::newRow("1,000.00") << qint64(100000) << true << qint64(150) << qint64(54172);
        QTest::newRow("fee half up") << qint64(1000) << true << qint64(2) << qint64(541);
        QTest::newRow("fee under half") << qint64(999) << true << qint64(1) << qint64(541);
        QTest::newRow("programme") << qint64(100000) << false << qint64(0) << qint64(54253);
    }
    void buy() {
        QFETCH(qint64, cents);
        QFETCH(bool, withFee);
        QFETCH(qint64, fee);
        QFETCH(qint64, shares);
        const Pricing::Bought bought =
            Pricing(*m_prices).buy(QStringLiteral("960004"), cents, NetValue(18432), withFee);
        QCOMPARE(bought.fee, fee);
        QCOMPARE(bought.shares, shares);
    }

    // 100.00 shares held three days pay 1.50%, 100.00 held 400 days 0.25%: 2.7648 and 0.4608 at 1.8432, which rounded
    // each would be 3.22, and rounded once for the sale are 3.23.
    void saleFeeRoundedOnce() {
        const QDate tradeDay(2026, 10, 15);
        const Pricing::Sold sold = Pricing(*m_prices).sale(
            QStringLiteral("960004"), {{tradeDay.addDays(-400), 10000}, {tradeDay.addDays(-3), 10000}}, NetValue(18432),
            tradeDay);
        QCOMPARE(sold.gross, 36864);
        QCOMPARE(sold.fee, 323);
        QCOMPARE(sold.money(), 36541);
        // A money fund sells without a fee.
        QCOMPARE(
            Pricing(*m_prices).sale(FundPrices::CashFund, {{tradeDay.addDays(-3), 10000}}, NetValue(), tradeDay).fee,
            0);
    }
};

ORBELUNE_TEST_MAIN(tst_Pricing)
#include "tst_pricing.moc"
