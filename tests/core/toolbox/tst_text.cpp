/*
 * Checks the plain-text helpers of Utils: reading colours from hexadecimal strings, measuring
 * text, and trimming or filtering strings. Colours and cleaned strings are compared with exact
 * values from data tables. Measurements are compared with font metrics, loose bounds and each
 * other, since pixel sizes depend on the fonts installed. No test keeps state for another, so they
 * can run alone or in any order.
 */
#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "tests/support/TestSetup.h"

#include <QFontMetricsF>
#include <QLabel>

class tst_Text : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hexColors_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("color");
        // Two digits per channel in the order red, green, blue: ef is 239, 44 is 68 and 3b is 59.
        // The rows below fix what malformed input gives, which is always a colour and never an
        // error.
        QTest::newRow("lower case") << "ef443b" << QColor(239, 68, 59);
        QTest::newRow("upper case") << "C1CDD9" << QColor(0xc1, 0xcd, 0xd9);
        QTest::newRow("mixed case") << "c1CDd9" << QColor(0xc1, 0xcd, 0xd9);
        QTest::newRow("black and white") << "00ffFF" << QColor(0, 255, 255);
        QTest::newRow("pair not hexadecimal") << "zz4433" << QColor(0, 0x44, 0x33);
        // Each pair is read up to its first bad digit: 1g gives 1, while zz above has no good
        // digit and gives 0.
        QTest::newRow("pair read up to its bad digit") << "1g4433" << QColor(1, 0x44, 0x33);
        QTest::newRow("short") << "ef44" << QColor(0xef, 0x44, 0);
        // A lone digit counts as the value itself, 14 for e, and is neither doubled nor shifted.
        // Channels with no digits left are 0.
        QTest::newRow("one digit") << "e" << QColor(0xe, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        // The # is not skipped but takes up a place, shifting the pairs to #e, f4 and 43. Callers
        // have to pass the digits without it.
        QTest::newRow("leading #") << "#ef443" << QColor(0, 0xf4, 0x43);
        // Characters after the sixth are ignored, so a fourth pair does not set the alpha.
        QTest::newRow("longer") << "ef443b99" << QColor(239, 68, 59);
        QTest::newRow("outside Latin") << "红绿蓝" << QColor(0, 0, 0);
    }

    void hexColors() {
        QFETCH(QString, hex);
        QFETCH(QColor, color);
        // The expected colours are opaque, so this also fixes the alpha used when none is passed.
        QCOMPARE(Utils::getHexColor(hex), color);
        QColor translucent = color;
        // The expected colour gets its alpha through setAlphaF so that 0.3 is rounded to the same
        // stored value on both sides.
        translucent.setAlphaF(0.3);
        QCOMPARE(Utils::getHexColor(hex, 0.3), translucent);
    }

    void measuring() {
        const QFont font = Fonts::system(13);
        const QFontMetricsF metrics(font);
        const QString line = "基金净值";
        const QString long_ = QString("澄岚新兴动力股票基金").repeated(10);

        // Empty and null text both measure zero. This needs care in the helpers, because a text
        // layout normally gives even an empty line the height of its font.
        QCOMPARE(Utils::sizeOfText(""), QSizeF(0, 0));
        QCOMPARE(Utils::sizeOfText(QString(), 100, font), QSizeF(0, 0));
        QCOMPARE(Utils::widthForText("", 20, font), 0.0);
        QCOMPARE(Utils::calulateWidthForString(QString(), 13, 100), 0.0);
        QCOMPARE(Utils::calulateHeightForString(QString(), 13, 100), 0.0);
        QCOMPARE(Utils::getStringWidth("", font), QSizeF(0, 0));

        const QSizeF oneLine = Utils::sizeOfText(line, 300, font);
        // A difference below one pixel is allowed, as a measured size may be rounded.
        QVERIFY(qAbs(oneLine.width() - metrics.horizontalAdvance(line)) < 1);
        QVERIFY(oneLine.height() >= metrics.height());
        // Leaving out the width and the font must give the same size as passing 300 and the 13
        // pixel system font, which ties the defaults to these values.
        QCOMPARE(Utils::sizeOfText(line), oneLine);
        QCOMPARE(Utils::sizeOfText(line, 300), oneLine);
        QCOMPARE(Utils::heightForText(line, 300, font), oneLine.height());
        // The 20 does not limit the width: the long text further down measures over 500 with the
        // same argument.
        QCOMPARE(Utils::widthForText(line, 20, font), oneLine.width());
        QCOMPARE(Utils::getStringWidth(line, font), oneLine);

        // Wrapped at the width: several lines, none wider than the width.
        const QSizeF wrapped = Utils::sizeOfText(long_, 100, font);
        QVERIFY(wrapped.width() <= 100);
        // A hundred characters of about 13 pixels fit seven to a line at width 100, giving some 15
        // lines; five is a bound that holds for narrower fonts too.
        QVERIFY(wrapped.height() >= 5 * metrics.height());
        QVERIFY(Utils::widthForText(long_, 20, font) > 500);
        QCOMPARE(Utils::getStringWidth(long_, font).height(), oneLine.height());
        // Unlike widthForText, this helper keeps its result within the width passed last, even for
        // text that is far longer.
        QVERIFY(Utils::calulateWidthForString(long_, 13, 100) <= 100);

        // Clipped lines: a long text is one line high; a line end adds a line.
        QCOMPARE(Utils::calulateHeightForString(long_, 13, 100), oneLine.height());
        QVERIFY(Utils::calulateHeightForString(line + "\n" + line, 13, 100) >= 2 * metrics.height());
        QVERIFY(Utils::calulateHeightForString(line, 20, 100) > Utils::calulateHeightForString(line, 12, 100));
    }

    void labelHeight() {
        QLabel label("澄岚新兴动力股票基金澄岚新兴动力股票基金澄岚新兴动力股票基金");
        label.setFont(Fonts::system(15));
        // The label is never shown, so its width has to be set by hand; heightForLabel wraps at
        // that width using the label's own font. The height of 20 does not cap the result.
        label.resize(90, 20);
        QCOMPARE(Utils::heightForLabel(&label), Utils::sizeOfText(label.text(), 90, Fonts::system(15)).height());
        QVERIFY(Utils::heightForLabel(&label) > 40);
    }

    void tallerSizeWins_data() {
        QTest::addColumn<QSizeF>("first");
        QTest::addColumn<QSizeF>("second");
        QTest::addColumn<QSizeF>("taller");
        // Only heights are compared, and the winner is returned whole: the result keeps width 10
        // although the other size is wider, so the two are not merged into 50 by 30.
        QTest::newRow("first taller") << QSizeF(10, 30) << QSizeF(50, 20) << QSizeF(10, 30);
        QTest::newRow("second taller") << QSizeF(10, 20) << QSizeF(50, 30) << QSizeF(50, 30);
        // On equal heights the second argument wins, which shows only in the width.
        QTest::newRow("equal heights give the second") << QSizeF(10, 20) << QSizeF(50, 20) << QSizeF(50, 20);
    }

    void tallerSizeWins() {
        QFETCH(QSizeF, first);
        QFETCH(QSizeF, second);
        QFETCH(QSizeF, taller);
        QCOMPARE(Utils::maxRectWithRect1(first, second), taller);
    }

    void cleaning_data() {
        // This column names the helper to call and has to match a branch in cleaning().
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("return chars: CR LF runs") << "returns"
                                                  << "a\r\n\r\nb"
                                                  << "a\nb";
        QTest::newRow("return chars: LF runs") << "returns"
                                               << "a\n\n\nb"
                                               << "a\nb";
        // A run may mix both kinds of line end and still shrinks to a single line feed: the three
        // characters after a become one, and so do the three after b.
        QTest::newRow("return chars: mixed") << "returns"
                                             << "a\r\n\nb\n\r\nc"
                                             << "a\nb\nc";
        QTest::newRow("return chars: single") << "returns"
                                              << "a\nb"
                                              << "a\nb";
        QTest::newRow("triming: line end") << "triming"
                                           << " \t基金\n"
                                           << "基金";
        QTest::newRow("triming: ideographic space") << "triming"
                                                    << "\u3000基金\u3000"
                                                    << "基金";
        QTest::newRow("white space: keeps line end") << "white space"
                                                     << " \t基金\n"
                                                     << "基金\n";
        // Trimming from the end stops at the line feed, which this helper does not treat as white
        // space, so the blank before it counts as inner text. The triming operation removes line
        // ends as well.
        QTest::newRow("white space: blanks before a final line end stay") << "white space"
                                                                          << " 基金 \n"
                                                                          << "基金 \n";
        QTest::newRow("white space: inner kept") << "white space"
                                                 << "  a b  "
                                                 << "a b";
        QTest::newRow("white space: ideographic space") << "white space"
                                                        << "\u3000基金"
                                                        << "基金";
        QTest::newRow("date: date and time") << "date"
                                             << "2016-05-01 10:00:00"
                                             << "2016-05-01";
        QTest::newRow("date: date") << "date"
                                    << "2016-05-01"
                                    << "2016-05-01";
        // Text shorter than a full date comes back as it is, without padding or being emptied.
        QTest::newRow("date: short") << "date"
                                     << "2016"
                                     << "2016";
        // Each emoji is stored as two surrogates, and both halves have to go for the neighbours to
        // join up.
        QTest::newRow("BMP: emoji removed") << "bmp"
                                            << "涨😀了🚀!"
                                            << "涨了!";
        // The string is put together from a QChar because half a surrogate pair cannot be written
        // in a UTF-8 literal. It is removed even without its partner.
        QTest::newRow("BMP: lone surrogate") << "bmp" << QString("a") + QChar(0xd83d) + "b"
                                             << "ab";
        // The sun sign may be drawn like an emoji, but its code lies below U+10000 and it is kept:
        // the code decides, not the look.
        QTest::newRow("BMP: symbols kept") << "bmp"
                                           << "©®™☀"
                                           << "©®™☀";
    }

    void cleaning() {
        QFETCH(QString, operation);
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QString result;
        // Names without a branch of their own end up at removeNonBmpUnicode, so another helper
        // needs its branch before the final else.
        if (operation == "returns")
            result = Utils::removeReturnChar(text);
        else if (operation == "triming")
            result = Utils::stringTriming(text);
        else if (operation == "white space")
            result = Utils::trimwhiteSpaceString(text);
        else if (operation == "date")
            result = Utils::trimDateString(text);
        else
            result = Utils::removeNonBmpUnicode(text);
        QCOMPARE(result, cleaned);
    }

    // Equality treats a null and an empty QString as the same, so a row in the cleaning table
    // could not tell them apart; isNull can.
    void missingTextStaysMissing() { QVERIFY(Utils::removeNonBmpUnicode(QString()).isNull()); }
};

ORBELUNE_TEST_MAIN(tst_Text)
#include "tst_text.moc"
