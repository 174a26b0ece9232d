/*
 * Checks how server replies become models, and how a model becomes a dictionary again. Utils has
 * three mappers, called plain, kind and recursion here, which differ in how they find the class of
 * a nested value and in what they do with null and missing keys; ModelList maps whole lists of
 * rows. A global data table runs each test twice, and json() builds the reply in the form that the
 * current run asks for. mapWith lets one test send the same reply through all three mappers. The
 * structs are chosen so that their names match, nearly match or don't match the properties that
 * hold them.
 */
#include "core/toolbox/ModelList.h"
#include "core/toolbox/Utils.h"
#include "tests/support/TestSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A class named exactly like the property that holds it, as the reply mapper expects.
struct manager {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;
};
ORBELUNE_MODEL(manager);

struct FundInfo {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
public:
    QString code;
    QString name;
};
ORBELUNE_MODEL(FundInfo);

// The nested fields are three different cases: manager is exactly the name of a class, fundInfo
// becomes one when its first letter is made a capital, and unknown matches no class here.
struct Fund {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant manager MEMBER manager)
    Q_PROPERTY(QVariant unknown MEMBER unknown)
    Q_PROPERTY(QVariant fundInfo MEMBER fundInfo)
public:
    QString code;
    QString name;
    // Inside Fund this field hides the struct of the same name; outside, manager still means the
    // type.
    QVariant manager;
    QVariant unknown;
    QVariant fundInfo;
};
ORBELUNE_MODEL(Fund);

struct FeedOrder {
    Q_GADGET
    Q_PROPERTY(QString order_id MEMBER order_id)
public:
    QString order_id;
};
ORBELUNE_MODEL(FeedOrder);

// A struct can't contain itself by value, so old is a QVariant, which lets one Feed hold another.
// extra has no entry in feedKinds, and several tests depend on that.
struct Feed {
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QVariant old MEMBER old)
    Q_PROPERTY(QVariant order_info MEMBER order_info)
    Q_PROPERTY(QVariantList fund_list MEMBER fund_list)
    Q_PROPERTY(QVariant extra MEMBER extra)
public:
    QString content;
    QVariant old;
    QVariant order_info;
    QVariantList fund_list;
    QVariant extra;
};
ORBELUNE_MODEL(Feed);

// Serves just as a base class and is not passed to ORBELUNE_MODEL itself.
struct BaseModel {
    Q_GADGET
    Q_PROPERTY(QString inherited MEMBER inherited)
public:
    QString inherited;
};

struct DerivedModel : BaseModel {
    Q_GADGET
    Q_PROPERTY(QString own MEMBER own)
public:
    QString own;
};
ORBELUNE_MODEL(DerivedModel);

// Text fields written through a setter, read only, or holding a number.
struct Quote {
    Q_GADGET
    Q_PROPERTY(QString code READ code WRITE setCode)
    Q_PROPERTY(QString source READ source)
    Q_PROPERTY(int volume MEMBER volume)
public:
    QString code() const { return m_code; }
    // The trimming shows whether a mapper went through the setter: a value stored directly would
    // keep its blanks.
    void setCode(const QString &code) { m_code = code.trimmed(); }
    QString source() const { return QStringLiteral("server"); }
    // The -1 stands for untouched, so a mapped number can be told from the start value.
    int volume = -1;

private:
    QString m_code;
};
ORBELUNE_MODEL(Quote);

namespace {

// Replies reach the mappers as the road's QVariantMap or straight from QJsonDocument; every test runs with both.
enum Tree { Variant, Json };

QVariant json(const char *text) {
    // Reads the row of the global table set up in initTestCase_data, so this helper works only
    // while a test is running.
    QFETCH_GLOBAL(int, tree);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    Q_ASSERT(error.error == QJsonParseError::NoError);
    // This branch keeps Qt's JSON types inside the QVariant, while toVariant turns the whole tree
    // into lists and maps. A mapper that knows just one of the two forms fails in one of the runs.
    if (tree == Json)
        return document.isArray() ? QVariant(document.array()) : QVariant(document.object());
    return document.toVariant();
}

// Leads from a property name to the class that its dictionary, or each dictionary in its array,
// becomes.
const QHash<QString, QString> feedKinds = {{"old", "Feed"}, {"order_info", "FeedOrder"}, {"fund_list", "FundInfo"}};

enum Mapper { Plain, Kind, Recursion };

// Returns the model inside a QVariant, which is invalid if the class is unknown. The kind mapper
// gets feedKinds for each class; for one like Quote no property has an entry, so the map changes
// nothing.
QVariant mapWith(Mapper mapper, const QVariant &reply, const QString &className) {
    switch (mapper) {
    case Plain:
        return Utils::objectWithDictionary(reply, className);
    case Kind:
        return Utils::objectWithDictionaryKind(reply, className, feedKinds);
    case Recursion:
        return Utils::objectInRecursionWithDictionary(reply, className);
    }
    return {};
}

} // namespace

class tst_ModelMapping : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs all test functions once for each row of this table.
    void initTestCase_data() {
        QTest::addColumn<int>("tree");
        QTest::newRow("variant") << int(Variant);
        QTest::newRow("json") << int(Json);
    }

    void textOfAValue_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("text");
        // The replacement stands in for a missing value, a null and an empty text. Without one,
        // all three give empty text.
        QTest::newRow("missing") << QVariant() << QString() << "";
        QTest::newRow("missing, replaced") << QVariant() << "--"
                                           << "--";
        // A variant holding nullptr is what toVariant makes of a JSON null.
        QTest::newRow("null") << QVariant::fromValue(nullptr) << QString() << "";
        QTest::newRow("null, replaced") << QVariant::fromValue(nullptr) << "--"
                                        << "--";
        QTest::newRow("empty text") << QVariant(QString("")) << QString() << "";
        QTest::newRow("empty text, replaced") << QVariant(QString("")) << "--"
                                              << "--";
        QTest::newRow("text") << QVariant("基金") << "--"
                              << "基金";
        QTest::newRow("blank is text") << QVariant(" ") << "--"
                                       << " ";
        QTest::newRow("integer") << QVariant(12) << QString() << "12";
        // Zero, like false further down, is a value and not a gap, so the replacement isn't used.
        QTest::newRow("zero") << QVariant(0) << "--"
                              << "0";
        // Too large for 32 bits, so a detour through int would damage it.
        QTest::newRow("long integer") << QVariant(qlonglong(1462068000123)) << QString() << "1462068000123";
        QTest::newRow("fraction") << QVariant(0.5) << QString() << "0.5";
        QTest::newRow("negative fraction") << QVariant(-1234.56) << QString() << "-1234.56";
        // The usual short number format would write 1e-07; the text has to be a plain decimal.
        QTest::newRow("tiny fraction") << QVariant(0.0000001) << QString() << "0.0000001";
        QTest::newRow("true") << QVariant(true) << QString() << "1";
        QTest::newRow("false") << QVariant(false) << "--"
                               << "0";
        // Lists and dictionaries become compact JSON, without blanks.
        QTest::newRow("array") << QVariant(QVariantList{1, "a"}) << QString() << "[1,\"a\"]";
        QTest::newRow("dictionary") << QVariant(QVariantMap{{"a", 1}}) << QString() << "{\"a\":1}";
    }

    void textOfAValue() {
        QFETCH(QVariant, value);
        QFETCH(QString, replacement);
        QFETCH(QString, text);
        QCOMPARE(Utils::getNotNilString(value, replacement), text);
    }

    void replyValuesBecomeText_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // A number arrives as its text, 100, and the missing name gives empty text.
        QTest::newRow("number and missing key") << QByteArray(R"({"code": 100})") << "100"
                                                << "";
        QTest::newRow("text") << QByteArray(R"({"code": "000001", "name": "澄岚新兴"})") << "000001"
                              << "澄岚新兴";
        QTest::newRow("null") << QByteArray(R"({"code": null, "name": ""})") << ""
                              << "";
        QTest::newRow("fraction and true") << QByteArray(R"({"code": 0.5, "name": true})") << "0.5"
                                           << "1";
        QTest::newRow("array as text") << QByteArray(R"({"code": [1,2]})") << "[1,2]"
                                       << "";
        QTest::newRow("negative and false") << QByteArray(R"({"code": -12, "name": false})") << "-12"
                                            << "0";
        QTest::newRow("unknown keys ignored") << QByteArray(R"({"other": 1, "name": "x"})") << ""
                                              << "x";
    }

    void replyValuesBecomeText() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        QFETCH(QString, name);
        const FundInfo fund = Utils::objectWithDictionary<FundInfo>(json(reply.constData()));
        QCOMPARE(fund.code, code);
        QCOMPARE(fund.name, name);
    }

    // A QVariant field shows what a text field cannot: whether the mapper set it to the empty text or left it.
    void nullAndMissingKeysDifferByMapper_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("unset");
        // The plain mapper sets empty text for null and for a missing key, the kind mapper for
        // null alone, and the recursion mapper leaves the field unset in both cases.
        QTest::newRow("plain, null") << int(Plain) << QByteArray(R"({"extra": null})") << false;
        QTest::newRow("plain, missing") << int(Plain) << QByteArray("{}") << false;
        QTest::newRow("kind, null") << int(Kind) << QByteArray(R"({"extra": null})") << false;
        QTest::newRow("kind, missing") << int(Kind) << QByteArray("{}") << true;
        QTest::newRow("recursion, null") << int(Recursion) << QByteArray(R"({"extra": null})") << true;
        QTest::newRow("recursion, missing") << int(Recursion) << QByteArray("{}") << true;
    }

    void nullAndMissingKeysDifferByMapper() {
        QFETCH(int, mapper);
        QFETCH(QByteArray, reply);
        QFETCH(bool, unset);
        const Feed feed = mapWith(Mapper(mapper), json(reply.constData()), "Feed").value<Feed>();
        // An invalid QVariant means that the mapper never wrote to the field.
        QCOMPARE(!feed.extra.isValid(), unset);
        if (!unset)
            QCOMPARE(feed.extra, QVariant(QString("")));
    }

    void unknownClassGivesNoModel() {
        for (Mapper mapper : {Plain, Kind, Recursion}) {
            // The result is an invalid variant, not a model with empty fields, so callers can tell
            // an unknown class from an empty reply.
            QVERIFY(!mapWith(mapper, json(R"({"code": 1})"), "NoSuchModel").isValid());
            QVERIFY(!mapWith(mapper, json(R"({"code": 1})"), "").isValid());
        }
    }

    void replyThatIsNoDictionary() {
        // A text or an array where a dictionary is due leaves the fields untouched, so extra stays
        // unset.
        const Feed fromText = Utils::objectWithDictionary<Feed>(QVariant("not a dictionary"));
        QVERIFY(!fromText.extra.isValid());
        const Feed fromArray = Utils::objectWithDictionary<Feed>(json(R"([{"extra": "1"}])"));
        QVERIFY(!fromArray.extra.isValid());
        const Feed fromJsonText = Utils::objectWithDictionary<Feed>(QJsonValue("not a dictionary"));
        QVERIFY(!fromJsonText.extra.isValid());
        const Feed fromNothing = Utils::objectWithDictionary<Feed>(QVariant());
        // No reply at all is treated like an empty dictionary instead: the plain mapper goes
        // through the fields and sets the empty text.
        QCOMPARE(fromNothing.extra, QVariant(QString("")));
    }

    void nestedDictionaryBecomesClassNamedLikeTheProperty() {
        // age is no property of manager and is ignored.
        const QVariant model = Utils::objectWithDictionary(
            json(R"({"code": "1", "manager": {"name": "王", "age": 40}, "unknown": {"name": "x"},
                     "fundInfo": {"code": "000001"}})"),
            "Fund");
        QCOMPARE(model.metaType(), QMetaType::fromType<Fund>());
        const Fund fund = model.value<Fund>();
        QCOMPARE(fund.manager.value<manager>().name, QString("王"));
        // A dictionary for which no class is found leaves the field unset; it is not turned into
        // JSON text, as happens for a text field.
        QVERIFY(!fund.unknown.isValid());
        // The plain mapper takes the property name exactly: "fundInfo" names no class.
        QVERIFY(!fund.fundInfo.isValid());
    }

    void kindMapMakesNestedModelsAndArrays() {
        // old is nested two levels deep, to show that the same map applies at each level. The
        // array holds a text between two dictionaries.
        const Feed feed = Utils::objectWithDictionaryKind<Feed>(json(R"({"content": "a", "extra": {"content": "x"},
                     "old": {"content": "b", "old": {"content": "c"}, "order_info": {"order_id": "9"}},
                     "fund_list": [{"code": "1"}, "not a model", {"code": "2", "name": null}]})"),
                                                                feedKinds);
        QCOMPARE(feed.content, QString("a"));
        // The reply has a dictionary for extra, but without an entry in the map it is dropped.
        QVERIFY(!feed.extra.isValid());
        // order_info occurs just inside old, so the outer field must stay unset.
        QVERIFY(!feed.order_info.isValid());

        const Feed old = feed.old.value<Feed>();
        QCOMPARE(old.content, QString("b"));
        QCOMPARE(old.old.value<Feed>().content, QString("c"));
        QCOMPARE(old.order_info.value<FeedOrder>().order_id, QString("9"));
        QVERIFY(old.fund_list.isEmpty());

        // The text in the array is skipped and leaves no gap: three elements give two models, and
        // the one with code 2 moves up to index 1.
        QCOMPARE(feed.fund_list.size(), 2);
        const FundInfo first = feed.fund_list.at(0).value<FundInfo>();
        const FundInfo second = feed.fund_list.at(1).value<FundInfo>();
        QCOMPARE(first.code, QString("1"));
        QCOMPARE(second.code, QString("2"));
    }

    void kindMapWithEmptyArray() {
        const Feed feed = Utils::objectWithDictionaryKind<Feed>(json(R"({"fund_list": [], "extra": []})"), feedKinds);
        QVERIFY(feed.fund_list.isEmpty());
        // Although extra has no entry in the map, an empty array does set it, to an empty list. A
        // dictionary in the same place leaves it unset.
        QCOMPARE(feed.extra.typeId(), QMetaType::QVariantList);
        QVERIFY(feed.extra.toList().isEmpty());
    }

    void recursionUpperCasesThePropertyName_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("isArray");
        // The class name is the property name with a capital first letter, so fundInfo finds
        // FundInfo, which the plain mapper doesn't.
        QTest::newRow("dictionary") << QByteArray(R"({"fundInfo": {"code": "1"}})") << QStringList{"1"} << false;
        QTest::newRow("array") << QByteArray(R"({"fundInfo": [{"code": "1"}, {"code": "2"}]})") << QStringList{"1", "2"}
                               << true;
        // An empty array leaves the field unset here, hence false for isArray; the kind mapper
        // gives an empty list.
        QTest::newRow("empty array") << QByteArray(R"({"fundInfo": []})") << QStringList() << false;
    }

    void recursionUpperCasesThePropertyName() {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, codes);
        QFETCH(bool, isArray);
        const Fund fund = Utils::objectInRecursionWithDictionary(json(reply.constData()), "Fund").value<Fund>();
        QStringList mapped;
        if (isArray) {
            for (const QVariant &element : fund.fundInfo.toList())
                mapped << element.value<FundInfo>().code;
        } else if (fund.fundInfo.isValid()) {
            // An unset field adds no code, while a single empty model set by mistake would add an
            // empty one and fail the comparison.
            mapped << fund.fundInfo.value<FundInfo>().code;
        }
        QCOMPARE(fund.fundInfo.typeId() == QMetaType::QVariantList, isArray);
        QCOMPARE(mapped, codes);
    }

    // Values that repeat, change their kind or go missing from row to row map as each row maps alone.
    void listRowsMapAsEachRowAlone() {
        // Neighbouring rows repeat values, switch between text, number, truth value and array, or
        // lack a key. A value carried over from the row before would show up as a difference from
        // the row mapped alone.
        const QJsonArray rows = QJsonDocument::fromJson(R"([
            {"code": "000001", "name": "基金"}, {"code": "000001", "name": "基金"}, {"code": 3, "name": null},
            {"code": 3.0, "name": "基金"}, {"code": 0.5, "name": "x"}, {"code": 0.50, "name": "x"}, {"code": 0.25},
            {"code": 0, "name": true}, {"code": "0", "name": 1}, "no dictionary", {"code": [1], "name": "[1]"},
            {"code": [1], "name": "[1]"}, {"name": "基金"}])")
                                    .array();
        const QList<FundInfo> list = ModelList::of<FundInfo>(rows);
        // The row that is no dictionary keeps its place as a model with empty fields, so indexes
        // in the list and in the reply agree.
        QCOMPARE(list.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const FundInfo alone = Utils::objectWithDictionary<FundInfo>(rows.at(i));
            QCOMPARE(list.at(i).code, alone.code);
            QCOMPARE(list.at(i).name, alone.name);
        }
        // Beyond being equal, repeated texts must share one string buffer: the first two rows have
        // the same code and name, and the second must reuse the strings of the first.
        QVERIFY(list.at(1).code.isSharedWith(list.at(0).code));
        QVERIFY(list.at(1).name.isSharedWith(list.at(0).name));
    }

    void fieldsTakeTextAsTheirPropertiesDo() {
        // Each key tests one kind of property: blanks for the setter to trim, a value for a
        // property that can't be written, and a text that has to become the number 12.
        const QVariant reply = json(R"({"code": " 000001 ", "source": "reply", "volume": "12"})");
        for (Mapper mapper : {Plain, Kind, Recursion}) {
            const Quote quote = mapWith(mapper, reply, "Quote").value<Quote>();
            QCOMPARE(quote.code(), QString("000001"));
            // The property has no WRITE function, so the reply's value is ignored without harming
            // the other fields.
            QCOMPARE(quote.source(), QString("server"));
            QCOMPARE(quote.volume, 12);
        }
        // ModelList has to treat setters and numbers in the same way as the mappers above. Here
        // volume comes as a JSON number, not as text.
        const QList<Quote> list =
            ModelList::of<Quote>(QJsonDocument::fromJson(R"([{"code": " 1 "}, {"volume": 3}])").array());
        QCOMPARE(list.at(0).code(), QString("1"));
        QCOMPARE(list.at(1).volume, 3);
    }

    void inheritedPropertiesAreNeverMapped() {
        const QVariant reply = json(R"({"inherited": "x", "own": "y"})");
        for (Mapper mapper : {Plain, Kind, Recursion}) {
            const DerivedModel model = mapWith(mapper, reply, "DerivedModel").value<DerivedModel>();
            // Just the properties declared in the class itself are mapped; the key inherited is in
            // the reply but stays empty in the model.
            QCOMPARE(model.own, QString("y"));
            QVERIFY(model.inherited.isEmpty());
        }
        DerivedModel model;
        model.inherited = "x";
        model.own = "y";
        // The way back follows the same rule: inherited is set, yet missing from the dictionary.
        QCOMPARE(Utils::obtainKVDictionaryWithObject(QVariant::fromValue(model)), (QVariantMap{{"own", "y"}}));
    }

    void propertyValueDictionaryHoldsOnlyText() {
        Feed feed;
        feed.content = "a";
        feed.old = QVariant::fromValue(Feed());
        feed.fund_list = {QVariant::fromValue(FundInfo())};
        const QVariantMap values = Utils::obtainKVDictionaryWithObject(QVariant::fromValue(feed));
        // QVariantMap sorts its keys, so this is alphabetical order and not that of the
        // declarations.
        QCOMPARE(values.keys(), (QStringList{"content", "extra", "fund_list", "old", "order_info"}));
        QCOMPARE(values.value("content"), QVariant("a"));
        // Unset fields, nested models and lists all appear as empty text, so their content can't
        // be recovered from this dictionary.
        for (const char *key : {"extra", "fund_list", "old", "order_info"})
            QCOMPARE(values.value(key), QVariant(QString("")));
        QVERIFY(Utils::obtainKVDictionaryWithObject(QVariant()).isEmpty());
        // A value that is no model gives an empty dictionary, as does no value at all.
        QVERIFY(Utils::obtainKVDictionaryWithObject(QVariant("text")).isEmpty());
    }
};

ORBELUNE_TEST_MAIN(tst_ModelMapping)
#include "tst_modelmapping.moc"
