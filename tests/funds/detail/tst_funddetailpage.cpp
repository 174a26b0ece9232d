#include "FundPageTesting.h"

#include "core/widgets/Ribbonel.h"
#include "funds/charts/PercentLB.h"
#include "funds/charts/TrendChartPlusViw.h"
#include "funds/charts/TrendChartView1.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_0.h"
#include "funds/detail/StockAndFundsDetail2TrendView1.h"
#include "funds/detail/StockAndFundsDetail2TrendView2.h"
#include "platform/PagingScrollView.h"
#include "platform/WebView.h"

#include <QLabel>

class TestFundDetailPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<FundScreenFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void rendersEachVariant_data();
    void rendersEachVariant();

private:
    std::unique_ptr<FundScreenFixture> m_fixture;
};

void TestFundDetailPage::rendersEachVariant_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("moneyType");
    QTest::addColumn<QString>("fundType");
    QTest::newRow("equity") << "960004" << "澄岚新兴动力股票" << "0" << "10100";
    QTest::newRow("bond") << "960003" << "澄岚稳泰纯债债券A" << "0" << "10300";
    QTest::newRow("suspended") << "960005" << "澄岚医疗创新混合" << "0" << "10200";
    QTest::newRow("money") << "960001" << "澄岚添益货币A" << "1" << "10400";
}

void TestFundDetailPage::rendersEachVariant()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, moneyType);
    QFETCH(QString, fundType);
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund(code, name, moneyType, QString(), fundType));
    QTest::qWait(200);
    renderToPng(m_fixture->window.get(), QStringLiteral("fundpage-%1").arg(QTest::currentDataTag()));
    page->tableView()->setContentOffsetY(page->tableView()->maxOffsetY());
    renderToPng(m_fixture->window.get(), QStringLiteral("fundpage-%1-bottom").arg(QTest::currentDataTag()));
}

ORBELUNE_TEST_MAIN(TestFundDetailPage)
#include "tst_funddetailpage.moc"
