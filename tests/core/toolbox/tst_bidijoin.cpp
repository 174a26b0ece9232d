#include "core/toolbox/OutsideText.h"
#include "tests/support/SeenText.h"
#include "tests/support/TestSetup.h"

// Outside text joined with the app's own cannot turn the app's text around or reorder it, whatever direction
// controls or right-to-left letters it holds.
class tst_BidiJoin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void joinedTextKeepsItsOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("right-to-left override") << QString("青屿\u202E") << "看好960004";
        QTest::newRow("right-to-left embedding") << QString("青屿\u202B") << "看好960004";
        QTest::newRow("right-to-left isolate left open") << QString("青屿\u2067") << "看好960004";
        QTest::newRow("stray pop, then an override") << QString("青\u2069\u202E屿") << "看好960004";
        QTest::newRow("right-to-left name before digits") << QString("שלום") << "960004";
        QTest::newRow("override in the title") << "青屿" << QString("看好\u202E960004");
    }

    void joinedTextKeepsItsOrder() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        const QString joined = OutsideText::join(QStringLiteral("%1:%2 看多"), name, title);
        const QString own = QStringLiteral(" 看多");
        // The colon and everything after the name, the title included, read left to right.
        const qsizetype colon = joined.indexOf(u':');
        QVERIFY(readsInOrder(joined, colon, joined.size() - own.size() - 1));
        QVERIFY(readsInOrder(joined, joined.size() - own.size(), joined.size()));
        QVERIFY(seenText(joined).startsWith(name.left(1)));
    }

    void piecesAreIsolatedWithoutTheirControls() {
        QCOMPARE(OutsideText::isolated(QString("a\u202Eb\u2069c\u202A")), QString("\u2068abc\u2069"));
        QCOMPARE(OutsideText::isolated(QString()), QString("\u2068\u2069"));
        // A piece is put in once: a "%2" inside the first is not filled with the second.
        QCOMPARE(OutsideText::join(QStringLiteral("%1(%2)"), QString("基金%2"), QString("960004")),
                 QString("\u2068基金%2\u2069(\u2068960004\u2069)"));
    }
};

ORBELUNE_TEST_MAIN(tst_BidiJoin)
#include "tst_bidijoin.moc"
