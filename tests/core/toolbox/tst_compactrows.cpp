/*
 * Packs lists of models with CompactRows::of() and checks what comes out again. A row taken with
 * at() is turned back into a model by model<T>(), while items() hands the rows out as variants for
 * code that works on QVariantList. Cell carries the same text through a typed field and a variant
 * field, and DynameicModel adds models nested in models. Equality is tested on rows from
 * separately packed lists, so it cannot rest on where a row is stored.
 */
#include "community/models/DynameicModel.h"
#include "core/toolbox/CompactRows.h"
#include "tests/support/TestSetup.h"

// A row with a field of text and a field that holds a text, a model or any other value.
struct Cell {
    // Q_GADGET with MEMBER properties makes both fields readable and writable by name through the
    // meta-object, without making Cell a QObject.
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QVariant value MEMBER value)
public:
    QString text;
    QVariant value;
};
ORBELUNE_MODEL(Cell);

// What a long list keeps of its rows reads back as the models the rows were made from, field by field, null
// texts and nested models included, and rows compare by their content wherever they were made.
class tst_CompactRows : public QObject {
    Q_OBJECT

    static Cell roundTrip(const Cell &cell) { return CompactRows::of(QList<Cell>{cell}).at(0).model<Cell>(); }

private Q_SLOTS:
    // Many rows look like numbers but are not written the way a number would print. They have to
    // come back character for character: "012" must not turn into "12", "+1" into "1" or "1." into
    // "1".
    void textsReadBackAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QString("");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative zero") << "-0";
        QTest::newRow("zero with decimals") << "0.00";
        QTest::newRow("negative with a trailing zero") << "-12.50";
        QTest::newRow("small fraction") << "0.05";
        // Without its point this is 16777215, or 2^24 - 1, the largest value that fits in 24 bits;
        // the next row's 16777216 is one past it.
        QTest::newRow("largest short number") << "16777.215";
        QTest::newRow("past the short numbers") << "-16777216";
        // Odd and above 2^53, so a double could not hold it exactly and its last digit would
        // change.
        QTest::newRow("seventeen digits") << "12345678901234567";
        QTest::newRow("fifteen decimals") << "1.123456789012345";
        QTest::newRow("sixteen decimals") << "0.1234567890123456";
        QTest::newRow("fund code") << "000001";
        QTest::newRow("leading zero") << "012";
        QTest::newRow("plus sign") << "+1";
        QTest::newRow("no decimals after the point") << "1.";
        QTest::newRow("no digit before the point") << ".5";
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("minus alone") << "-";
        QTest::newRow("other script's digits") << QStringLiteral("١٢");
        QTest::newRow("date") << "2026-12-15";
        QTest::newRow("name") << QStringLiteral("澄岚成长混合");
    }

    void textsReadBackAsWritten() {
        QFETCH(QString, text);
        const Cell read = roundTrip({text, QVariant(text)});
        QCOMPARE(read.text, text);
        // QString compares a null and an empty text as equal, so the difference needs a check of
        // its own, here and for the variant below.
        QCOMPARE(read.text.isNull(), text.isNull());
        QCOMPARE(read.value, QVariant(text));
        QCOMPARE(read.value.toString().isNull(), text.isNull());
    }

    void nestedAndOtherValuesReadBack() {
        // Three models deep: the post quotes a second one, which quotes this one. Its content is
        // set to an empty text while its title is left null, and the checks below expect the two
        // to stay different.
        DynameicModel inner;
        inner.fid = "3";
        inner.content = "";
        DynameicModel quoted;
        quoted.fid = "2";
        quoted.nickname = QStringLiteral("禾丰定投派");
        quoted.old = QVariant::fromValue(inner);
        DynameicOrder order;
        order.amount = "5000.00";
        order.fund_code = "000001";
        DynameicModel post;
        post.fid = "1";
        post.old = QVariant::fromValue(quoted);
        post.order_info = QVariant::fromValue(order);
        post.second_list = {QVariantMap{{"reply", "好"}}};
        DynameicModel plain;
        plain.fid = "4";
        // The same field holds a plain text here instead of a model, so its type has to be kept
        // with the value.
        plain.old = QStringLiteral("已删除");

        // Six models go in, counting the two quoted ones and the order, but the size covers only
        // the three in the list.
        const CompactRows rows = CompactRows::of(QList<DynameicModel>{post, plain, DynameicModel()});
        // Nested models are rows of their own, not of the list.
        QCOMPARE(rows.size(), 3);
        const DynameicModel read = rows.at(0).model<DynameicModel>();
        QVERIFY(read == post);
        QVERIFY(read.quoted().quoted().content.isEmpty() && !read.quoted().quoted().content.isNull());
        QVERIFY(read.quoted().quoted().title.isNull());
        QCOMPARE(read.order_info.value<DynameicOrder>().amount, QString("5000.00"));
        QVERIFY(rows.at(1).model<DynameicModel>() == plain);
        // A field that was not set reads back as an invalid variant and not as an empty text.
        QVERIFY(!rows.at(2).model<DynameicModel>().old.isValid());
        QVERIFY(rows.at(2).model<DynameicModel>().second_list.isEmpty());
    }

    void rowsCompareByContent() {
        const QList<Cell> cells{{"a", "1.50"}, {"b", QVariant()}, {"a", "1.50"}};
        const CompactRows first = CompactRows::of(cells);
        // The same contents in another order and from another call, so equal rows differ in both
        // position and origin.
        const CompactRows second = CompactRows::of(QList<Cell>{{"b", QVariant()}, {"a", "1.50"}});
        QVERIFY(first.at(0) == first.at(2));
        QVERIFY(first.at(0) == second.at(1));
        QVERIFY(first.at(1) == second.at(0));
        QVERIFY(!(first.at(0) == first.at(1)));
        // An invalid variant and one that holds a null text are different contents.
        QVERIFY(!(first.at(1) == roundTripRow({"b", QString()})));
        // Rows of different model classes do not compare equal.
        QVERIFY(!(first.at(0) == CompactRows::of(QList<DynameicModel>{DynameicModel()}).at(0)));
        // As paged lists compare their items.
        QCOMPARE(first.items().at(0), second.items().at(1));
        QVERIFY(first.items().at(0) != second.items().at(0));
    }

    void itemsReadAsTheirModels() {
        // The CompactRows object is gone after this statement, so the items have to keep alive
        // whatever they read from.
        const QVariantList items = CompactRows::of(QList<Cell>{{QStringLiteral("澄岚"), "7"}, {"x", "8"}}).items();
        QCOMPARE(items.size(), 2);
        // The item holds a CompactRow, so asking it for a Cell relies on a conversion from row to
        // model.
        QCOMPARE(items.at(0).value<Cell>().text, QStringLiteral("澄岚"));
        QCOMPARE(items.at(1).value<Cell>().value, QVariant("8"));
        const QVariant model = items.at(0).value<CompactRow>().asModel();
        QCOMPARE(model.metaType(), QMetaType::fromType<Cell>());
        QCOMPARE(model.value<Cell>().value, QVariant("7"));
        // A row of another class reads as an empty model.
        QVERIFY(items.at(0).value<CompactRow>().model<DynameicModel>().fid.isNull());
    }

private:
    static CompactRow roundTripRow(const Cell &cell) { return CompactRows::of(QList<Cell>{cell}).at(0); }
};

ORBELUNE_TEST_MAIN(tst_CompactRows)
#include "tst_compactrows.moc"
