/*
 * Checks the gain that a yearly rate compounds to over three years, and the page that charts it.
 * The data-driven test takes a rate through the page's three static steps in order: rounding to a
 * whole percentage, compounding, and choosing the axis. The page test then pushes the screen
 * itself and expects the same figures in its label and plot.
 */
#include "ProgrammeTesting.h"

#include "funds/charts/Plotwane.h"
#include "programmes/ExceptViewController.h"
#include "tests/support/EventLoopWait.h"

#include <QLabel>

class TestExceptView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<ProgrammeFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void threeYearGain_data();
    void threeYearGain();
    void pageDrawsTheGain();

private:
    std::unique_ptr<ProgrammeFixture> m_fixture;
};

void TestExceptView::threeYearGain_data() {
    QTest::addColumn<QVariant>("rate");
    QTest::addColumn<QString>("wholeRate");
    QTest::addColumn<float>("gain");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<float>("max");
    QTest::newRow("0") << QVariant("0") << "0" << 0.0f << QStringList{"30%", "0%", "0%"} << 30.0f;
    // A rate that was not given counts as 0 and still gets the axis up to 30%.
    QTest::newRow("missing") << QVariant() << "0" << 0.0f << QStringList{"30%", "0%", "0%"} << 30.0f;
    // 1.08 cubed is 1.2597, a gain of 25.97%. Below 30 the axis ends at 30 and its middle title is
    // the gain with its decimals cut off: 25% here, and 29% for the 29.50 two rows down.
    QTest::newRow("8") << QVariant("8") << "8" << 25.97f << QStringList{"30%", "25%", "0%"} << 30.0f;
    QTest::newRow("8.5 rounds to even") << QVariant("8.5") << "8" << 25.97f << QStringList{"30%", "25%", "0%"} << 30.0f;
    QTest::newRow("8.6") << QVariant("8.6") << "9" << 29.50f << QStringList{"30%", "29%", "0%"} << 30.0f;
    // 1.1 cubed is 1.331. The gain of 33.1 is past 30, so the axis grows in steps of 30 to the
    // first one above it, 60; in the next row 95.31 needs 120.
    QTest::newRow("10") << QVariant("10") << "10" << 33.1f << QStringList{"60%", "30%", "0%"} << 60.0f;
    QTest::newRow("25") << QVariant("25") << "25" << 95.31f << QStringList{"120%", "90%", "60%", "30%", "0%"} << 120.0f;
}

void TestExceptView::threeYearGain() {
    QFETCH(QVariant, rate);
    QFETCH(QString, wholeRate);
    QFETCH(float, gain);
    QFETCH(QStringList, titles);
    QFETCH(float, max);
    QCOMPARE(ExceptViewController::exceptProfit(rate), wholeRate);
    // The gain comes from the rounded rate, not the raw one: 8.6 compounds as 9.
    const float computed = ExceptViewController::expectedGain(wholeRate.toFloat());
    QVERIFY2(std::abs(computed - gain) < 0.01f, qPrintable(QString::number(computed)));
    const ExceptViewController::Scale scale = ExceptViewController::scale(computed);
    QCOMPARE(scale.titles, titles);
    QCOMPARE(scale.max, max);
}

void TestExceptView::pageDrawsTheGain() {
    auto *page = new ExceptViewController;
    page->setPassValue(QStringLiteral("8"));
    m_fixture->nav->pushViewController(page, false);
    QVERIFY(page->plot());
    QCOMPARE(page->rateLabel()->text(), QString(" 8%"));
    QCOMPARE(page->plot()->content().yAxisTitles, (QStringList{"30%", "25%", "0%"}));
    QCOMPARE(page->plot()->content().max, 30.0f);
    QCOMPARE(page->plot()->content().values.size(), 2);
    QVERIFY(std::abs(page->plot()->content().values.last() - 25.97f) < 0.01f);
    // The picture is taken once the line is fully drawn.
    WAIT_VERIFY(!page->plot()->isAnimating());
    renderToPng(m_fixture->window.get(), "programme-expected-returns");

    // Without a passed value the page falls back to a rate of 0.
    auto *zero = new ExceptViewController;
    m_fixture->nav->pushViewController(zero, false);
    QCOMPARE(zero->rateLabel()->text(), QString(" 0%"));
    QCOMPARE(zero->plot()->content().values.last(), 0.0f);
}

QTEST_MAIN(TestExceptView)
#include "tst_exceptview.moc"
