/*
 * Checks how Utils turns models into link queries and JSON text, and how it reads queries and
 * percent codes back. Small structs with Qt properties serve as models and are handed over inside
 * a QVariant. Most tests come in pairs, where a function ending in _data fills a table and its
 * partner runs once per row. Where the exact spelling matters the text itself is compared; where
 * only the content matters it is parsed first.
 */
#include "core/toolbox/Utils.h"
#include "tests/support/TestSetup.h"

#include <QJsonDocument>

// The order of the properties shows in the output: fund_id stands before code in the expected
// texts.
struct FundLink {
    Q_GADGET
    Q_PROPERTY(QString fund_id MEMBER fund_id)
    Q_PROPERTY(QString code MEMBER code)
public:
    QString fund_id;
    QString code;
};
ORBELUNE_MODEL(FundLink);

// Covers the ways a model can nest: fund holds a single one and links a list. note is never set
// here and must not turn up in any output.
struct Holding {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant fund MEMBER fund)
    Q_PROPERTY(QVariantList links MEMBER links)
    Q_PROPERTY(QVariant note MEMBER note)
public:
    QString name;
    QVariant fund;
    QVariantList links;
    QVariant note;
};
ORBELUNE_MODEL(Holding);

struct Empty {
    Q_GADGET
};
ORBELUNE_MODEL(Empty);

namespace {

FundLink fundLink(const QString &id, const QString &code) {
    FundLink model;
    model.fund_id = id;
    model.code = code;
    return model;
}

// On a parse error the document is null and the map empty, so a comparison with the expected pairs
// fails, and the warning shows the text that caused it.
QVariantMap parsed(const QString &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << json << error.errorString();
    return document.toVariant().toMap();
}

} // namespace

class tst_KeyValueText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linkQueryOfTextFields_data() {
        QTest::addColumn<QString>("fundId");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("query");
        QTest::newRow("plain") << "1"
                               << "000001"
                               << "fund_id=1&code=000001";
        QTest::newRow("empty value") << ""
                                     << "000001"
                                     << "fund_id=&code=000001";
        // Unencoded, the value 1&code=666 would be read back as a fund_id of 1 and a second pair
        // for code.
        QTest::newRow("separators encoded") << "1&code=666"
                                            << "a;b"
                                            << "fund_id=1%26code%3D666&code=a%3Bb";
        QTest::newRow("html encoded") << "\"><script>"
                                      << "中"
                                      << "fund_id=%22%3E%3Cscript%3E&code=%E4%B8%AD";
    }

    void linkQueryOfTextFields() {
        QFETCH(QString, fundId);
        QFETCH(QString, code);
        QFETCH(QString, query);
        const QString text = Utils::toLinkPapamStringWihType(QVariant::fromValue(fundLink(fundId, code)));
        QCOMPARE(text, query);
        // Reading the query back must give the original values, so encoder and parser have to
        // change together.
        QCOMPARE(Utils::dictionaryFromQuery(text), (QVariantMap{{"fund_id", fundId}, {"code", code}}));
    }

    void linkQueryOfNestedModels() {
        Holding holding;
        holding.name = "a";
        // A list adds the fields of its models without its own name, and the plain text between
        // them is dropped. Keys repeat here, so dictionaryFromQuery would keep just the last pair
        // of values, 3 and 4.
        holding.links = {QVariant::fromValue(fundLink("1", "2")), QVariant("skipped"),
                         QVariant::fromValue(fundLink("3", "4"))};
        QCOMPARE(Utils::toLinkPapamStringWihType(QVariant::fromValue(holding)),
                 QString("name=a&fund_id=1&code=2&fund_id=3&code=4"));

        holding.links.clear();
        // A single model goes another way: it becomes JSON under its class name with a small first
        // letter, fundLink rather than fund, and that piece is percent-encoded as a whole.
        holding.fund = QVariant::fromValue(fundLink("1", "2"));
        const QString text = Utils::toLinkPapamStringWihType(QVariant::fromValue(holding));
        QVERIFY2(!text.contains(u'"') && !text.contains(u'{'), qPrintable(text));
        // section drops the leading name=a and keeps all that follows the first ampersand.
        QCOMPARE(Utils::URLDecodedString(text.section(u'&', 1)), QString(R"("fundLink":{"fund_id":"1","code":"2"})"));

        QCOMPARE(Utils::toLinkPapamStringWihType(QVariant::fromValue(Empty())), QString());
        QCOMPARE(Utils::toLinkPapamStringWihType(QVariant()), QString());
    }

    void queryParsing_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QVariantMap>("pairs");
        // A semicolon separates like an ampersand, and a word without an equals sign is dropped.
        QTest::newRow("pairs and a bare word") << "a=1&b=%E4%B8%AD;c" << QVariantMap{{"a", "1"}, {"b", "中"}};
        QTest::newRow("runs of separators") << "&&a=1;&;b=2&" << QVariantMap{{"a", "1"}, {"b", "2"}};
        QTest::newRow("later key wins") << "a=1&a=2" << QVariantMap{{"a", "2"}};
        // The pair a=b=c is skipped as a whole, not cut at its first equals sign.
        QTest::newRow("two equals signs") << "a=b=c&d=e" << QVariantMap{{"d", "e"}};
        QTest::newRow("plus stays") << "a+b=c+d" << QVariantMap{{"a+b", "c+d"}};
        QTest::newRow("empty key and value") << "=x&y=" << QVariantMap{{"", "x"}, {"y", ""}};
        // Pairs are split before they are decoded, so an encoded equals sign can be part of a key.
        QTest::newRow("encoded key") << "%61%3D=1" << QVariantMap{{"a=", "1"}};
        // A bad escape costs just its own pair; the rest of the query is still read.
        QTest::newRow("bad escape skipped") << "a=%ZZ&b=%4&c=%&d=1" << QVariantMap{{"d", "1"}};
        QTest::newRow("broken UTF-8 skipped") << "a=%E4%B8&b=%FF&c=2" << QVariantMap{{"c", "2"}};
        QTest::newRow("nothing") << "" << QVariantMap();
    }

    void queryParsing() {
        QFETCH(QString, query);
        QFETCH(QVariantMap, pairs);
        QCOMPARE(Utils::dictionaryFromQuery(query), pairs);
    }

    void percentCodingRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("letters and digits") << "abcXYZ019"
                                            << "abcXYZ019";
        QTest::newRow("unreserved") << "-._~"
                                    << "-._~";
        QTest::newRow("reserved") << ":/?#[]@!$&'()*+,;="
                                  << "%3A%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D";
        // A blank becomes %20 and not a plus, which fits the decoder, since that leaves a plus as
        // it is.
        QTest::newRow("percent and blank") << "100% sure"
                                           << "100%25%20sure";
        QTest::newRow("Chinese") << "澄岚"
                                 << "%E6%BE%84%E5%B2%9A";
        // This character takes two QChars but is one four-byte sequence in UTF-8; encoding the
        // halves one by one would give broken bytes.
        QTest::newRow("outside the BMP") << "😀"
                                         << "%F0%9F%98%80";
        QTest::newRow("JSON") << R"({"action":"share"})"
                              << "%7B%22action%22%3A%22share%22%7D";
        QTest::newRow("empty") << ""
                               << "";
    }

    void percentCodingRoundTrip() {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(Utils::URLEncodedString(text), encoded);
        QCOMPARE(Utils::URLDecodedString(encoded), text);
    }

    void percentDecoding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plus stays") << "a+b"
                                    << "a+b" << true;
        QTest::newRow("lower-case hex") << "%e4%b8%ad"
                                        << "中" << true;
        QTest::newRow("unencoded Chinese passes") << "中%20文"
                                                  << "中 文" << true;
        QTest::newRow("lone percent") << "%"
                                      << "" << false;
        QTest::newRow("one digit") << "%4"
                                   << "" << false;
        QTest::newRow("not hex") << "%G1"
                                 << "" << false;
        QTest::newRow("truncated UTF-8") << "%E4%B8"
                                         << "" << false;
        // C0 AF is a two-byte spelling of the slash, which UTF-8 forbids.
        QTest::newRow("overlong UTF-8") << "%C0%AF"
                                        << "" << false;
    }

    void percentDecoding() {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QFETCH(bool, valid);
        const QString result = Utils::URLDecodedString(text);
        QCOMPARE(result, decoded);
        // QCOMPARE treats a null and an empty QString as equal, so it is this line that tells a
        // failed decoding, which gives null, from a valid one.
        QCOMPARE(!result.isNull(), valid);
    }

    void jsonTextEscapesStrings_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << R"(say "hi")";
        // The value ends in a backslash, which would escape the closing quote if it were written
        // as it is.
        QTest::newRow("backslash") << R"(C:\funds\)";
        QTest::newRow("line end and tab") << "a\r\n\tb";
        QTest::newRow("control character") << QString("a") + QChar(1) + "b";
        QTest::newRow("Chinese and emoji") << "澄岚😀";
        // Unescaped, this value would end the string and the object and start a key x.
        QTest::newRow("closing braces") << "\"},\"x\":{\"";
    }

    void jsonTextEscapesStrings() {
        QFETCH(QString, value);
        // With 0 as the last argument the result is a bare object; with 1, as used further down,
        // the class name is put in front as a key.
        const QString json = Utils::toJsonStringWihType(QVariant::fromValue(fundLink(value, "1")), 0);
        QCOMPARE(parsed(json), (QVariantMap{{"fund_id", value}, {"code", "1"}}));
    }

    void jsonTextOfNestedModels() {
        Holding holding;
        holding.name = "a";
        holding.fund = QVariant::fromValue(fundLink("1", "2"));
        holding.links = {QVariant::fromValue(fundLink("3", "4")), QVariant::fromValue(fundLink("5", "6"))};
        const QString json = Utils::toJsonStringWihType(QVariant::fromValue(holding), 0);
        // Both fund and links are written under the key fundLink, so the text is compared
        // directly: a map would keep just one of the two.
        QCOMPARE(json, QString(R"({"name":"a","fundLink":{"fund_id":"1","code":"2"},)"
                               R"("fundLink":[{"fund_id":"3","code":"4"},{"fund_id":"5","code":"6"}]})"));

        holding.fund = QVariant();
        holding.links.clear();
        // An empty list has no element to take a class name from, so the property name links is
        // the key. The unset fund and note are left out.
        QCOMPARE(parsed(Utils::toJsonStringWihType(QVariant::fromValue(holding), 0)),
                 (QVariantMap{{"name", "a"}, {"links", QVariantList()}}));
        QCOMPARE(Utils::toJsonStringWihType(QVariant::fromValue(fundLink("1", "2")), 1),
                 QString(R"("fundLink":{"fund_id":"1","code":"2"})"));
        QCOMPARE(Utils::toJsonStringWihType(QVariant::fromValue(Empty()), 0), QString("{}"));
        // No model gives a null string, while a model without properties gives an empty object.
        QVERIFY(Utils::toJsonStringWihType(QVariant(), 0).isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_KeyValueText)
#include "tst_keyvaluetext.moc"
