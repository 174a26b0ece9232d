#include "tests/support/RecordedReplies.h"
#include "tests/support/TestSetup.h"

#include <QTest>

// A fund's pages, series and lists, key by key, as the app reads them: an ordinary and a money fund's page, the
// history by page, the charts of a period, a money fund's yields, the estimate, the managers, the portfolio and the
// basic facts, the lists by type and by filter, the recommendations and the subjects, asked by the world's first
// account on a fixed clock. Whoever moves how the world or the routes make them sees here the first key whose value
// changed.
class tst_FundWire : public QObject {
    Q_OBJECT

    using Params = RecordedReplies::Params;

    RecordedReplies m_replies{QStringLiteral(QT_TESTCASE_SOURCEDIR "/devserver/data/fundwire.json")};

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_replies.load()); }

    void repliesKeepTheirKeysAndValues_data() {
        RecordedReplies::addColumns();
        const auto row = RecordedReplies::addRow;
        const auto fund = [](const char *code) { return Params{{QStringLiteral("fCode"), QString::fromLatin1(code)}}; };
        // 960004 is a stock fund with two managers, 960001 a money fund, 960002 a guaranteed one.
        row("stock fund page", "fund/getFundInfo", fund("960004"));
        row("money fund page", "fund/GetMoneyFundInfo", fund("960001"));
        row("net values", "fund/GetHisNet",
            {{QStringLiteral("fCode"), QStringLiteral("960004")},
             {QStringLiteral("Page"), QStringLiteral("2")},
             {QStringLiteral("pageNum"), QStringLiteral("5")}});
        row("three months", "fund/GetHisData",
            {{QStringLiteral("fCode"), QStringLiteral("960003")}, {QStringLiteral("changeDate"), QStringLiteral("3")}});
        row("money yields", "fund/GetSevenHisInfo",
            {{QStringLiteral("fCode"), QStringLiteral("960001")}, {QStringLiteral("changeDate"), QStringLiteral("1")}});
        row("estimate", "fund/getValue", {{QStringLiteral("fundCode"), QStringLiteral("960006")}});
        row("managers", "fund/GetManagerList", fund("960004"));
        row("portfolio", "fund/GetPortfolio", fund("960002"));
        row("basic", "fund/GetFundBasic", fund("960004"));
        row("money fund basic", "fund/GetFundBasic", fund("960001"));
        row("money funds", "fundInfo/index", {{QStringLiteral("fundType"), QStringLiteral("10400")}});
        row("filter", "fund/FundFilter",
            {{QStringLiteral("type"), QStringLiteral("10100")}, {QStringLiteral("pageSize"), QStringLiteral("5")}});
        row("recommendations", "home/index", {{QStringLiteral("page"), QStringLiteral("1")}});
        row("subjects", "fundInfo/fundList", {{QStringLiteral("page"), QStringLiteral("1")}});
    }

    void repliesKeepTheirKeysAndValues() {
        const QString found = m_replies.firstDifference();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

ORBELUNE_TEST_MAIN(tst_FundWire)
#include "tst_fundwire.moc"
