/*
 * Checks the plain rules behind the fund page with fixed inputs and literal results, opening no
 * screen and reaching no server. A slot ending in _data fills a table of named rows, and the slot
 * of the same name without the ending runs once for each row, fetching its columns by name. The
 * remaining slots hold their cases inline. The tests share no state, so they can run alone or in
 * another order. The expected texts are written out in full, so a change of wording in the rules
 * has to be made here too.
 */
#include "core/session/BuyGate.h"
#include "funds/detail/CritiqueHandOver.h"
#include "funds/detail/FundFigures.h"
#include "funds/detail/FundTagLayout.h"
#include "funds/detail/TrendPeriod.h"

#include "tests/support/TestSetup.h"

class TestFundRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the table by name, gate_data for gate, so the two slots have to be renamed
    // together.
    void gate_data();
    void gate();
    void trendPeriod_data();
    void trendPeriod();
    void pagesFetchedOnDemand();
    void critiqueHandOverCarriesEveryKey();
    void status_data();
    void status();
    void netValueCaption_data();
    void netValueCaption();
    void figureTexts();
    void phaseRows_data();
    void phaseRows();
    void tagsWrapAndStopAfterSevenLines();
    void tagRowWithoutTags();
};

// The rows fix the order of the checks: sign-in, then real name, then risk level. Where several
// conditions fail, the first of them names the gate, so an empty id card with level 0 gives
// RealName and not RiskTest. The gate column holds an int, and gate() must fetch it as the same
// type.
void TestFundRules::gate_data() {
    QTest::addColumn<bool>("isLogin");
    QTest::addColumn<QString>("idCard");
    QTest::addColumn<QString>("riskLevel");
    QTest::addColumn<int>("gate");

    QTest::newRow("signed out, everything else done") << false << "110101199001011234"
                                                      << "3" << int(BuyGate::SignIn);
    QTest::newRow("no id card, no risk level: real name first") << true << ""
                                                                << "0" << int(BuyGate::RealName);
    // Three spaces count as no id card, so a plain test for an empty string would not be enough.
    QTest::newRow("blank id card") << true << "   "
                                   << "3" << int(BuyGate::RealName);
    QTest::newRow("risk level 0") << true << "110101199001011234"
                                  << "0" << int(BuyGate::RiskTest);
    QTest::newRow("risk level empty") << true << "110101199001011234"
                                      << "" << int(BuyGate::RiskTest);
    // Text that cannot be read as a number stops the buyer just as level 0 does.
    QTest::newRow("risk level not a number") << true << "110101199001011234"
                                             << "高" << int(BuyGate::RiskTest);
    QTest::newRow("risk level negative") << true << "110101199001011234"
                                         << "-2" << int(BuyGate::RiskTest);
    // Passing starts at 1. A half is neither rounded up nor let through for being above zero.
    QTest::newRow("risk level 0.5") << true << "110101199001011234"
                                    << "0.5" << int(BuyGate::RiskTest);
    QTest::newRow("risk level 1") << true << "110101199001011234"
                                  << "1" << int(BuyGate::Passed);
    QTest::newRow("risk level 2") << true << "110101199001011234"
                                  << "2" << int(BuyGate::Passed);
}

void TestFundRules::gate() {
    QFETCH(bool, isLogin);
    QFETCH(QString, idCard);
    QFETCH(QString, riskLevel);
    QFETCH(int, gate);
    QCOMPARE(int(BuyGate::check(isLogin, idCard, riskLevel)), gate);
}

// Covers two steps: the text gives a number of months, and the months give a page. "5" becomes 12
// months and so page 3, while absent, empty and unreadable text falls back to one month on page 0.
void TestFundRules::trendPeriod_data() {
    QTest::addColumn<QString>("changeDate");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("page");

    QTest::newRow("absent") << QString() << 1 << 0;
    QTest::newRow("empty") << "" << 1 << 0;
    QTest::newRow("one month") << "1" << 1 << 0;
    QTest::newRow("not a number") << "abc" << 1 << 0;
    QTest::newRow("three") << "3" << 3 << 1;
    QTest::newRow("six") << "6" << 6 << 2;
    QTest::newRow("twelve") << "12" << 12 << 3;
    // The server answers only 3, 6 and 12; anything else of 2 or more would leave the chart empty.
    QTest::newRow("two") << "2" << 12 << 3;
    QTest::newRow("five") << "5" << 12 << 3;
    QTest::newRow("twenty-four") << "24" << 12 << 3;
}

void TestFundRules::trendPeriod() {
    QFETCH(QString, changeDate);
    QFETCH(int, months);
    QFETCH(int, page);
    QCOMPARE(TrendPeriod::monthsForChangeDate(changeDate), months);
    // The page is worked out from the expected months rather than from the result above, so this
    // line tests the second step by itself.
    QCOMPARE(TrendPeriod::pageForMonths(months), page);
}

// Zero months means there is nothing to fetch for that page. Page 0 gives 0 although one month
// maps to page 0, so this is not a full inverse of pageForMonths. Pages outside the range, here -1
// and 4, give 0 as well.
void TestFundRules::pagesFetchedOnDemand() {
    QCOMPARE(TrendPeriod::monthsForPage(0), 0);
    QCOMPARE(TrendPeriod::monthsForPage(1), 3);
    QCOMPARE(TrendPeriod::monthsForPage(2), 6);
    QCOMPARE(TrendPeriod::monthsForPage(3), 12);
    QCOMPARE(TrendPeriod::monthsForPage(4), 0);
    QCOMPARE(TrendPeriod::monthsForPage(-1), 0);
}

void TestFundRules::critiqueHandOverCarriesEveryKey() {
    const QStringList keys{"fundId", "fundName", "fundCode", "objId", "fund_money_type"};

    // The arguments are id, name, code and money type, all of them text, so a swapped pair would
    // still compile. The id has to arrive under both fundId and objId.
    const QVariantMap full = CritiqueHandOver::make("30106", "澄岚添益货币A", "960001", "1");
    QCOMPARE(full.value("fundId").toString(), QString("30106"));
    QCOMPARE(full.value("objId").toString(), QString("30106"));
    QCOMPARE(full.value("fundCode").toString(), QString("960001"));
    QCOMPARE(full.value("fund_money_type").toString(), QString("1"));

    // A fund opened from a push has only its code; the list still gets every key.
    const QVariantMap sparse = CritiqueHandOver::make(QString(), QString(), "960004", QString());
    // An equal count, together with the contains check for each key below, proves that the map
    // holds these five keys and no others.
    QCOMPARE(sparse.keys().size(), keys.size());
    for (const QString &key : keys) {
        QVERIFY2(sparse.contains(key), qPrintable(key));
        // A null QString compares equal to an empty one, so QCOMPARE could not tell them apart.
        // This check demands that a null argument is handed over as an empty, non-null text.
        QVERIFY(!sparse.value(key).toString().isNull());
    }
    QCOMPARE(sparse.value("fundCode").toString(), QString("960004"));
    QCOMPARE(sparse.value("fund_money_type").toString(), QString(""));
}

// Buying is allowed for codes 0, 1 and 6 in this table. Code 3 and an empty code give an empty
// title and no buying, whereas 4, 8 and 9 share one title.
void TestFundRules::status_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("canBuy");

    QTest::newRow("0") << "0"
                       << "开放买入 开放卖出" << true;
    QTest::newRow("1") << "1"
                       << "基金募集中" << true;
    QTest::newRow("2") << "2"
                       << "暂停买入 暂停卖出" << false;
    QTest::newRow("3") << "3"
                       << "" << false;
    QTest::newRow("4") << "4"
                       << "暂不销售" << false;
    QTest::newRow("5") << "5"
                       << "暂停买入 开放卖出" << false;
    QTest::newRow("6") << "6"
                       << "开放买入 暂停卖出" << true;
    QTest::newRow("8") << "8"
                       << "暂不销售" << false;
    QTest::newRow("9") << "9"
                       << "暂不销售" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestFundRules::status() {
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(bool, canBuy);
    const FundFigures::Status status = FundFigures::status(code);
    QCOMPARE(status.title, title);
    QCOMPARE(status.canBuy, canBuy);
}

// From eight characters on, the first four are dropped and a dash is put after the next two:
// "20250315" gives 03-15, and a ninth character simply stays at the end. Shorter text is kept
// whole with three dashes after it, and empty text becomes two dashes.
void TestFundRules::netValueCaption_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("caption");

    QTest::newRow("eight digits") << "20250315"
                                  << "单位净值(03-15)";
    QTest::newRow("empty") << ""
                           << "单位净值(--)";
    QTest::newRow("short") << "0315"
                           << "单位净值(0315---)";
    QTest::newRow("longer") << "202503150"
                            << "单位净值(03-150)";
    QTest::newRow("only year and month") << "2025031"
                                         << "单位净值(2025031---)";
}

void TestFundRules::netValueCaption() {
    QFETCH(QString, date);
    QFETCH(QString, caption);
    QCOMPARE(FundFigures::netValueCaption(date), caption);
}

void TestFundRules::figureTexts() {
    QCOMPARE(FundFigures::ranking("126", "1873"), QString("126/1873"));
    // Each half of the ranking is replaced by itself, so a missing rank still shows the total.
    QCOMPARE(FundFigures::ranking("", "1873"), QString("--/1873"));
    QCOMPARE(FundFigures::ranking("", ""), QString("--/--"));
    QCOMPARE(FundFigures::founded("4.6"), QString("(已成立4.6年)"));
    QCOMPARE(FundFigures::founded(""), QString("(已成立--年)"));
    QCOMPARE(FundFigures::lastRiseCaption(""), QString("昨日涨幅"));
    QCOMPARE(FundFigures::lastRiseCaption("今日涨幅"), QString("今日涨幅"));
    QCOMPARE(FundFigures::orDash(""), QString("--"));
    // Percentages carry two decimals: 58.333 is cut to 58.33 and -27.6 is filled up to -27.60. A
    // positive value gets no plus sign here.
    QCOMPARE(FundFigures::percent("58.333"), QString("58.33%"));
    QCOMPARE(FundFigures::percent(""), QString("--"));
    QCOMPARE(FundFigures::fourDecimals(""), QString("--"));
    QCOMPARE(FundFigures::percent("-27.6"), QString("-27.60%"));
    QCOMPARE(FundFigures::fourDecimals("1.8432"), QString("1.8432"));
    QCOMPARE(FundFigures::fourDecimals("0.44631"), QString("0.4463"));
    QCOMPARE(FundFigures::oldRate("1.5"), QString("(原:1.50%)"));
    QCOMPARE(FundFigures::phaseFeature("-1"), QString("熊市"));
    QCOMPARE(FundFigures::phaseFeature("0"), QString("震荡市"));
    QCOMPARE(FundFigures::phaseFeature("1"), QString("牛市"));
    // A value other than -1, 0 and 1 gives empty text, not the two dashes used for missing
    // figures.
    QCOMPARE(FundFigures::phaseFeature("2"), QString());
    QCOMPARE(FundFigures::phaseRowBackground(1), QString("ffffff"));
    QCOMPARE(FundFigures::phaseRowBackground(2), QString("f8f8f8"));
    // The limit itself is excluded: 0.5 hides the button and 0.6 shows it. An empty score hides it
    // too.
    QVERIFY(!FundFigures::showsScoreButton("0.5"));
    QVERIFY(FundFigures::showsScoreButton("0.6"));
    QVERIFY(!FundFigures::showsScoreButton(""));
    QCOMPARE(FundFigures::watchListTitle("1"), QString("删除自选"));
    QCOMPARE(FundFigures::watchListTitle("0"), QString("加自选"));
    // An empty flag reads as not on the watch list, so the title offers to add the fund.
    QCOMPARE(FundFigures::watchListTitle(""), QString("加自选"));
    QCOMPARE(FundFigures::archiveText(true), QString("基金概况,投资组合"));
    QCOMPARE(FundFigures::archiveText(false), QString("基金概况,投资组合,基金公告"));
}

// Up to three phases take one row each plus one more, so two phases give 3 rows. Beyond three
// another row is added: six folded give 1 + 3 + 1 = 5, and six unfolded give 1 + 6 + 1 = 8.
void TestFundRules::phaseRows_data() {
    QTest::addColumn<int>("phases");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("rows");

    QTest::newRow("none") << 0 << false << 1;
    QTest::newRow("two") << 2 << false << 3;
    // Unfolding changes nothing at three phases; the extra row starts with the fourth.
    QTest::newRow("three") << 3 << true << 4;
    QTest::newRow("four folded") << 4 << false << 5;
    QTest::newRow("six folded") << 6 << false << 5;
    QTest::newRow("six unfolded") << 6 << true << 8;
}

void TestFundRules::phaseRows() {
    QFETCH(int, phases);
    QFETCH(bool, expanded);
    QFETCH(int, rows);
    QCOMPARE(FundFigures::phaseRowCount(phases, expanded), rows);
}

// The 20 tags are more than the layout accepts, so this covers both wrapping and the cut-off. The
// measuring function is passed in, which keeps the result independent of the fonts installed.
void TestFundRules::tagsWrapAndStopAfterSevenLines() {
    // Every tag 100 points wide with its margin: two fit a 375-point line (15 + 110 + 15 + 110 <= 360).
    const auto width = [](const QString &) { return qreal(100); };
    QStringList tags;
    for (int i = 0; i < 20; ++i)
        tags << QStringLiteral("标签%1").arg(i);
    const FundTagLayout::Result result = FundTagLayout::layout(tags, 375, width, false);

    // The frame is 110 wide for a measured 100, so the layout adds 10. The second tag starts at 15
    // + 110 + 15 = 140. The third would end at 265 + 110 = 375, past 360, and moves down 25 points
    // to y 35.
    QCOMPARE(result.frames.value(0), QRectF(15, 10, 110, 15));
    QCOMPARE(result.frames.value(1), QRectF(140, 10, 110, 15));
    QCOMPARE(result.frames.value(2), QRectF(15, 35, 110, 15));
    // The 14th tag starts at y 160; the 15th wraps to 185 and is still placed; the rest is dropped.
    QCOMPARE(result.frames.size(), 15);
    QCOMPARE(result.frames.last(), QRectF(15, 185, 110, 15));
    // The last line starts at 185, is 15 high and has 10 below it, which makes 210.
    QCOMPARE(result.height, qreal(210));
}

// With no tags the last argument decides the height: false gives 0, true keeps 35, the height of
// one line (10 + 15 + 10).
void TestFundRules::tagRowWithoutTags() {
    const auto width = [](const QString &) { return qreal(40); };
    QCOMPARE(FundTagLayout::layout({}, 375, width, false).height, qreal(0));
    QCOMPARE(FundTagLayout::layout({}, 375, width, true).height, qreal(35));
    // An empty first tag ends the layout, so the tag after it gets no frame either, yet the height
    // of one line remains.
    const FundTagLayout::Result emptyFirst = FundTagLayout::layout({"", "债券型"}, 375, width, false);
    QVERIFY(emptyFirst.frames.isEmpty());
    QCOMPARE(emptyFirst.height, qreal(35));
    QCOMPARE(FundTagLayout::layout({"债券型"}, 375, width, false).height, qreal(35));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
ORBELUNE_TEST_MAIN(TestFundRules)
#include "tst_fundrules.moc"
