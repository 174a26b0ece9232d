/*
 * Checks that CString::trim takes only blanks and tabs from the ends of a text, and that the
 * ViewExtension setters change one part of a widget's frame and leave the others.
 */
#include "core/toolbox/CString.h"
#include "core/toolbox/ViewExtension.h"
#include "tests/support/TestSetup.h"

#include <QWidget>

class tst_Categories : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trim_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("blanks and tabs") << " \t 定投 \t"
                                         << "定投";
        QTest::newRow("inner kept") << "  a  b  "
                                    << "a  b";
        // The outer blanks go and trimming stops at the line ends, so the blanks beside "a" stay
        // although they are blanks too.
        QTest::newRow("line ends stay") << " \n a \r\n "
                                        << "\n a \r\n";
        // The last character is a line end, so trimming from the right stops before it reaches the
        // blank.
        QTest::newRow("blanks before a final line end stay") << "a \n"
                                                             << "a \n";
        QTest::newRow("ideographic space stays") << "\u3000a\u3000"
                                                 << "\u3000a\u3000";
        QTest::newRow("only blanks") << " \t "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void trim() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(CString::trim(text), trimmed);
    }

    void frameParts() {
        // The widget is not shown, so a new geometry can be read back at once. Each step builds on
        // the frame the last one left, so the order of the calls counts.
        QWidget view;
        view.setGeometry(10, 20, 100, 50);
        // The frame moves without being resized: QRect::setX(30) on the same rectangle would hold
        // the right edge and shrink the width from 100 to 80.
        ViewExtension::setX(&view, 30);
        QCOMPARE(view.geometry(), QRect(30, 20, 100, 50));
        ViewExtension::setY(&view, 40);
        QCOMPARE(view.geometry(), QRect(30, 40, 100, 50));
        ViewExtension::setWidth(&view, 120);
        QCOMPARE(view.geometry(), QRect(30, 40, 120, 50));
        ViewExtension::setHeight(&view, 60);
        QCOMPARE(view.geometry(), QRect(30, 40, 120, 60));
        ViewExtension::setSize(&view, {375, 44});
        QCOMPARE(view.geometry(), QRect(30, 40, 375, 44));
    }
};

ORBELUNE_TEST_MAIN(tst_Categories)
#include "tst_categories.moc"
