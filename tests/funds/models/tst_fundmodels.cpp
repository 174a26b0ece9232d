/*
 * Checks that server replies turn into fund model objects by key name and can be read back out
 * again. The central test takes a class name and its key list, builds a reply with a recognisable
 * value under every key, maps it through Utils and compares the read-back dictionary with what
 * went in. Two smaller tests cover the tag list of the two header models and the day text that
 * MoneyFundInfo makes from a timestamp. The tests share no state; Qt Test fills the rows in a
 * _data slot, then runs the matching test slot once per row.
 */
#include "core/toolbox/Utils.h"
#include "funds/models/BondInfo.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "funds/models/DetailEvalueInfo.h"
#include "funds/models/FundAssetInfo.h"
#include "funds/models/FundConfigInfo.h"
#include "funds/models/FundCowInfo.h"
#include "funds/models/FundDepInfo.h"
#include "funds/models/FundDepPayInfo.h"
#include "funds/models/FundDepSaleInfo.h"
#include "funds/models/FundTypeInfo.h"
#include "funds/models/Funt_profitInfo.h"
#include "funds/models/ManagerInfo.h"
#include "funds/models/MoneyFundInfo.h"
#include "funds/models/MoneyFundTypeInfo.h"
#include "funds/models/ProfitInfo.h"
#include "funds/models/PureValueInfo.h"
#include "funds/models/RichChangeChartModel.h"
#include "funds/models/SevenRateInfo.h"
#include "funds/models/Sevenyear.h"
#include "funds/models/TenStockInfo.h"
#include "tests/support/TestSetup.h"

#include <QTimeZone>

class tst_FundModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every model maps the server's keys letter for letter, found by its class name.
    void repliesMapByTheServersKeys_data() {
        // The class is named as text because the mapping under test looks it up by that text at
        // run time, so a new model needs one more row and no new test code.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("hand-over") << "DepositionPlan_FundInfo"
                                   << QStringList{"fundCode",   "fundName",  "fund_money_type", "changeDate",
                                                  "proportion", "fund_type", "fund_type_name"};
        QTest::newRow("market phase") << "FundCowInfo" << QStringList{"start_time", "end_time", "feature",
                                                                      "profit",     "ranking",  "count_amount"};
        QTest::newRow("trend point") << "Funt_profitInfo" << QStringList{"date", "ljProfit", "hzProfit", "tlProfit"};
        // CHANGEDATE here and changeDate in the hand-over row are different keys: map lookups are
        // case-sensitive, so the spelling must stay exactly as listed.
        QTest::newRow("seven-day rate") << "SevenRateInfo"
                                        << QStringList{"CHANGEDATE", "YIELD7DAY", "WANPERNAV", "NVGR52W"};
        QTest::newRow("yield point") << "Sevenyear" << QStringList{"CHANGEDATE", "YIELD7DAY"};
        QTest::newRow("intraday point") << "DetailEvalueInfo" << QStringList{"rate", "value", "create_time"};
        QTest::newRow("profile") << "FundDepInfo" << QStringList{"SECURITYNAME",  "FOUNDDATE",     "FNVSUM",
                                                                 "COMPANYNAME_M", "COMPANYNAME_T", "IIDEA",
                                                                 "ISTRATERGY",    "ADMINRATET",    "TRUSTRATET"};
        QTest::newRow("purchase fee") << "FundDepPayInfo"
                                      << QStringList{"RANGE", "RATET", "PRERATET", "SUBJECTL", "SUBJECTT"};
        QTest::newRow("redemption fee") << "FundDepSaleInfo" << QStringList{"RANGE", "RATET"};
        QTest::newRow("pie slice") << "FundConfigInfo"
                                   << QStringList{"industry_name", "proportion", "proportionDisplay"};
        QTest::newRow("asset split") << "FundAssetInfo"
                                     << QStringList{"ENDDATE",      "SIPCTNV", "BCTNV",   "REPORTTYPE",
                                                    "SECURITYCODE", "FNVSUM",  "SIMVSUM", "BSUM"};
        QTest::newRow("holding") << "TenStockInfo" << QStringList{"stockName", "pctnv", "stockCode"};
        QTest::newRow("bond") << "BondInfo" << QStringList{"BONDNAME", "PCTNV"};
        QTest::newRow("history day") << "PureValueInfo" << QStringList{"DATE", "PERNAV", "ACCUNAV", "daygain"};
        QTest::newRow("manager") << "ManagerInfo"
                                 << QStringList{"PERSONNAME",  "PERSONCODE", "POSTSDATE",   "POSTEDATE",
                                                "YIELDSINCES", "PICTURE",    "SECURITYCODE"};
        QTest::newRow("programme point") << "ProfitInfo" << QStringList{"dateTime", "hsProfit", "pgProfit", "fundType"};
        QTest::newRow("asset chart point")
            << "RichChangeChartModel" << QStringList{"dateTime", "profitPrice", "pgProfit", "hsProfit"};
        // The facts both headers carry, then each one's own.
        const QStringList headerFacts{"fundId",
                                      "fund_name",
                                      "fund_status",
                                      "attention",
                                      "messageNum",
                                      "year_num",
                                      "ta_name",
                                      "manager_name",
                                      "fund_type",
                                      "risk_level",
                                      "last_rise",
                                      "week_rise",
                                      "fund_net",
                                      "year_income",
                                      "maxinum",
                                      "income_curr_ranking",
                                      "income_max_ranking",
                                      "month_rise_chance",
                                      "rise_curr_ranking",
                                      "rise_max_ranking",
                                      "fund_money_type",
                                      "id_number"};
        // Adding lists returns a new one and leaves headerFacts as it was, so the next row starts
        // from the same 22 shared keys. This row tests 24 keys, the one after it 29.
        QTest::newRow("money fund header") << "MoneyFundTypeInfo" << headerFacts + QStringList{"fundCode", "code"};
        QTest::newRow("fund header") << "FundTypeInfo"
                                     << headerFacts + QStringList{"last_rise_name", "fund_net_time", "FNVSUM",
                                                                  "fee_rate",       "old_rate",      "mz_level",
                                                                  "min_price"};
    }
    // Makes a round trip: dictionary to object to dictionary. It then repeats the trip with an
    // empty reply, to see what the fields hold when the server sends nothing.
    void repliesMapByTheServersKeys() {
        QFETCH(QString, className);
        QFETCH(QStringList, keys);
        QVariantMap reply;
        // Each value is made from its own key, so a swap shows up: a fundName filled from fundCode
        // would read back as "v-fundCode" instead of "v-fundName".
        for (const QString &key : keys)
            reply.insert(key, QString(QStringLiteral("v-") + key));
        // A key that no model lists must neither break the mapping nor turn up in the object; the
        // comparison of the extra keys below would reveal it.
        reply.insert(QStringLiteral("unknownKey"), QStringLiteral("ignored"));
        const QVariant model = Utils::objectWithDictionary(reply, className);
        // Stops here with the class name in the message when no object came back, rather than
        // failing later on the first key.
        QVERIFY2(model.isValid(), qPrintable(className));
        const QVariantMap mapped = Utils::obtainKVDictionaryWithObject(model);
        for (const QString &key : keys)
            QCOMPARE(mapped.value(key).toString(), QString(QStringLiteral("v-") + key));
        // Nothing beyond the server's keys, except the header's tag list.
        QStringList extra = mapped.keys();
        // Map keys are unique, so removing one occurrence per expected key leaves exactly the
        // fields the row did not list.
        for (const QString &key : keys)
            extra.removeOne(key);
        // The two header classes are the rows whose names end in TypeInfo, so they alone may show
        // the additional field.
        QCOMPARE(extra, className.endsWith("TypeInfo") ? QStringList{"type"} : QStringList{});
        // A missing key maps to the empty text.
        const QVariantMap empty =
            Utils::obtainKVDictionaryWithObject(Utils::objectWithDictionary(QVariantMap(), className));
        for (const QString &key : keys)
            QCOMPARE(empty.value(key).toString(), QString());
    }

    // The tags stand apart from the key rows above because they are a list and not a text. A new
    // header starts with an empty list, so code may ask for its size before any tags are set.
    void headersKeepTheirTagsAsAList() {
        FundTypeInfo header;
        header.type = QStringList{"高收益", "低风险"};
        QCOMPARE(header.type.size(), 2);
        MoneyFundTypeInfo money;
        QVERIFY(money.type.isEmpty());
    }

    // The yield point's date is kept as the day in the device's time zone; tests run in Asia/Shanghai.
    void yieldDatesAreStoredAsTheDay_data() {
        // The column is a QVariant so that one table can hold text, a number and no value at all.
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("shown");
        // 16:00 UTC is already the next day in Shanghai.
        QTest::newRow("seconds as text") << QVariant("1459353600") << "2016-03-31";
        // A number and its text form must give the same day. 1459353600 is 16890 whole days plus
        // 57600 seconds, or 16:00 UTC on 2016-03-30, which is midnight of the 31st at UTC+8.
        QTest::newRow("seconds as number") << QVariant(1459353600) << "2016-03-31";
        // One second earlier it is still 23:59:59 on the 30th in Shanghai, so this row and the
        // first one pin the day boundary from both sides.
        QTest::newRow("last second of the day before") << QVariant("1459353599") << "2016-03-30";
        // Reading this text as a whole number would fail because of the decimal point; the
        // fraction must be accepted and does not change the day.
        QTest::newRow("fractional seconds") << QVariant("1459353600.75") << "2016-03-31";
        // A failed conversion yields 0, and 0 taken as a timestamp would be a day in 1970; the
        // dashes take its place.
        QTest::newRow("empty shows no 1970") << QVariant("") << "--";
        QTest::newRow("missing shows no 1970") << QVariant() << "--";
        QTest::newRow("not a number") << QVariant("abc") << "--";
    }
    // Builds a reply around the date and checks the text stored in the object. YIELD7DAY is
    // checked as well, to show that the special handling of the date leaves a neighbouring field
    // as sent.
    void yieldDatesAreStoredAsTheDay() {
        QFETCH(QVariant, date);
        QFETCH(QString, shown);
        QVariantMap reply{{"PERNAV", "1.0000"}, {"YIELD7DAY", "2.4561"}};
        // The invalid QVariant of the "missing" row leaves the key out altogether, which is a
        // different case from the row that sends an empty text.
        if (date.isValid())
            reply.insert("DATE", date);
        const MoneyFundInfo item = Utils::objectWithDictionary<MoneyFundInfo>(reply);
        QCOMPARE(item.DATE, shown);
        QCOMPARE(item.YIELD7DAY, QStringLiteral("2.4561"));
    }
};

// The test class is declared in this source file, so the moc output included below has to be
// compiled with it; otherwise its meta-object code would be undefined at link time.
ORBELUNE_TEST_MAIN(tst_FundModels)
#include "tst_fundmodels.moc"
