/*
 * Checks how a label fits text into its box: ordinary text is cut with an ellipsis, a figure keeps
 * all its characters in a smaller font, and markup is shown as typed. The tests ask the label what
 * it shows, by text, lines and font, and measure that with font metrics; one group also compares
 * its pixels with those of a plain QLabel given the same text and font. The fonts are installed
 * before the first test, since the measurements depend on them.
 */
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationItem.h"
#include "tests/support/TestSetup.h"

#include <QFontMetrics>

class tst_Label : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    void markupShowsAsTyped() {
        Label label;
        label.setFont(Fonts::system(15));
        label.setText(QStringLiteral("<b>粗</b><img src=\"file:///etc/hosts\" width=20000 height=20000>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // As plain text the tags take room of their own; as markup they would be a bold glyph and a huge picture.
        QVERIFY(qAbs(label.sizeHint().width() - label.fontMetrics().horizontalAdvance(label.text())) <= 1);
        QVERIFY(label.sizeHint().height() < 100);
    }

    void longTextEndsInAnEllipsis() {
        Label label;
        label.setFont(Fonts::system(15));
        label.setGeometry(0, 0, 120, 20);
        // 21 characters of about 15 pixels each need some 315, far more than the 120 there are.
        label.setText(QStringLiteral("澄岚新兴产业精选灵活配置混合型证券投资基金"));
        const QString shown = label.shownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= label.width());
        // This text is no figure, so it is shortened and its font left alone.
        QCOMPARE(label.shownFont(), label.font());

        // Four characters fit, and the same label must forget the earlier cut.
        label.setText(QStringLiteral("稳健理财"));
        QCOMPARE(label.shownText(), label.text());
    }

    void wrappedTextEndsInAnEllipsisOnItsLastLine() {
        Label label;
        label.setFont(Fonts::system(14));
        label.setWordWrap(true);
        label.setText(QStringLiteral("账户余额自动申购现金宝货币基金，每日结息，随取随用。双休日收益累计到周一计算。"));
        // Room for exactly two lines, so the rest of the text has to be given up at the end of the
        // second.
        label.setGeometry(0, 0, 120, 2 * label.fontMetrics().lineSpacing());
        const QStringList lines = label.shownLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        for (const QString &line : lines)
            QVERIFY(label.fontMetrics().horizontalAdvance(line) <= label.width());

        // At the height the label itself asks for at this width nothing may be cut, and the new
        // size alone must bring the whole text back.
        label.resize(120, label.heightForWidth(120));
        QCOMPARE(label.shownText(), label.text());
    }

    void figureStepsDownInsteadOfBeingCut() {
        Label label;
        label.setFont(Fonts::system(14));
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.setGeometry(0, 0, 80, 22);
        // Cut short, a rate or an amount would read as another value, so every character has to
        // stay.
        label.setText(QStringLiteral("30.00%→25.00%"));
        QCOMPARE(label.shownText(), label.text());
        const QFont shown = label.shownFont();
        QVERIFY(shown.pixelSize() < 14);
        QVERIFY(QFontMetrics(shown).horizontalAdvance(label.text()) <= label.width());
    }

    // Signs, separators, an arrow, a date or a unit after the number leave a text a figure. A name
    // or sentence that merely contains digits is none, nor are dashes without a digit or an empty
    // text.
    void whatCountsAsAFigure_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("figure");
        QTest::newRow("rate change") << QStringLiteral("30.00%→25.00%") << true;
        QTest::newRow("signed amount") << QStringLiteral("+1,234,567.89") << true;
        QTest::newRow("amount with unit") << QStringLiteral("10,000.00元") << true;
        QTest::newRow("time") << QStringLiteral("2016-03-01 09:30") << true;
        QTest::newRow("fund code") << QStringLiteral("000001") << true;
        QTest::newRow("name with digits") << QStringLiteral("澄岚沪深300指数A") << false;
        QTest::newRow("sentence with amount") << QStringLiteral("最低买入金额100.00元") << false;
        QTest::newRow("no value") << QStringLiteral("--") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void whatCountsAsAFigure() {
        QFETCH(QString, text);
        QFETCH(bool, figure);
        QCOMPARE(Label::isFigure(text), figure);
    }

    // A label draws its text from a layout it keeps, pixel for pixel as QLabel draws it; a line it elides or a
    // figure it steps down, as QLabel would draw that line in that font.
    void drawsAsQLabelDraws_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<int>("margin");
        // Alignments travel as int because a cell must have exactly its column's type; the test
        // turns them back into flags.
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        QTest::newRow("name") << QStringLiteral("澄岚成长混合") << 15 << left << QSize(150, 20) << false << 0;
        QTest::newRow("figure right") << QStringLiteral("+1,234.56%") << 14 << right << QSize(120, 22) << false << 0;
        QTest::newRow("centred") << QStringLiteral("近一年") << 12 << centre << QSize(80, 30) << false << 0;
        QTest::newRow("top left") << QStringLiteral("A类 000001") << 13 << int(Qt::AlignLeft | Qt::AlignTop)
                                  << QSize(120, 40) << false << 0;
        QTest::newRow("bottom right") << QStringLiteral("05-12 09:30") << 11 << int(Qt::AlignRight | Qt::AlignBottom)
                                      << QSize(120, 40) << false << 0;
        // Text of 18 pixels in a box 12 high: the overflow has to fall where QLabel lets it fall.
        QTest::newRow("taller than its box") << QStringLiteral("净值") << 18 << left << QSize(60, 12) << false << 0;
        // Aligned right, the spaces at the end decide where the visible text stands.
        QTest::newRow("trailing spaces, right")
            << QStringLiteral("确认中  ") << 14 << right << QSize(100, 20) << false << 0;
        QTest::newRow("leading spaces, centred")
            << QStringLiteral("  1.0520") << 14 << centre << QSize(100, 20) << false << 0;
        QTest::newRow("tab and carriage return")
            << QStringLiteral("a\tb\rc") << 14 << left << QSize(100, 20) << false << 0;
        // Word wrap is off, so only the line break in the text makes the second line.
        QTest::newRow("lines of its own")
            << QStringLiteral("第一行\n第二行") << 14 << left << QSize(100, 50) << false << 0;
        // 21 characters of about 14 pixels need some 294, so at a width of 120 they take three
        // lines, which the height of 90 has room for.
        QTest::newRow("wrapped, fitting") << QStringLiteral("账户余额自动申购现金宝货币基金，每日结息。") << 14
                                          << int(Qt::AlignLeft | Qt::AlignTop) << QSize(120, 90) << true << 0;
        // A margin of 4 on each side leaves 52x22 of the 60x30 box.
        QTest::newRow("margin") << QStringLiteral("卖出") << 15 << centre << QSize(60, 30) << false << 4;
        QTest::newRow("elided") << QStringLiteral("澄岚新兴产业精选灵活配置混合型证券投资基金") << 15 << left
                                << QSize(120, 20) << false << 0;
        QTest::newRow("elided, right") << QStringLiteral("澄岚新兴产业精选灵活配置混合型证券投资基金") << 15 << right
                                       << QSize(120, 20) << false << 0;
        QTest::newRow("figure stepped down")
            << QStringLiteral("30.00%→25.00%") << 14 << right << QSize(80, 22) << false << 0;
        QTest::newRow("empty") << QString() << 14 << left << QSize(80, 22) << false << 0;
    }

    void drawsAsQLabelDraws() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(int, alignment);
        QFETCH(QSize, size);
        QFETCH(bool, wordWrap);
        QFETCH(int, margin);
        Label label;
        label.setFont(Fonts::system(pixels));
        label.setTextColor(QColor(0x33, 0x36, 0x3f));
        label.setAlignment(Qt::Alignment(alignment));
        label.setWordWrap(wordWrap);
        label.setMargin(margin);
        label.resize(size);
        label.setText(text);
        // QLabel shows what the label shows, in the font it shows it in, where it fits.
        QLabel reference;
        reference.setTextFormat(Qt::PlainText);
        // The text colour set on the label reaches the reference through the palette.
        reference.setPalette(label.palette());
        reference.setFont(label.shownFont());
        reference.setAlignment(label.alignment());
        // The reference wraps only when the label reports as many lines as the text has of its
        // own, one more than its line breaks: 0 + 1 = 1 for the wrapped row. Otherwise it breaks
        // lines only at the breaks in the text it is given.
        reference.setWordWrap(wordWrap && label.shownLines().size() == text.count(u'\n') + 1);
        reference.setMargin(margin);
        reference.resize(size);
        reference.setText(label.shownText());
        const auto rendered = [](QWidget &widget) {
            QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            // Without the flag for the window background both widgets paint onto the same white,
            // so a difference can only come from what they draw themselves.
            widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage drawn = rendered(label);
        QCOMPARE(drawn, rendered(reference));
        // Drawn again from what it keeps, the same.
        QCOMPARE(rendered(label), drawn);
    }

    // Measured by the layout it draws, a line fits exactly where its font's metrics say it does.
    void fitsExactlyAtItsTextsWidth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::newRow("name") << QStringLiteral("澄岚新兴动力股票") << 15;
        QTest::newRow("latin") << QStringLiteral("Orbelune AVG") << 13;
        QTest::newRow("mixed") << QStringLiteral("A类 000001 净值1.0520") << 12;
        QTest::newRow("leading space") << QStringLiteral(" 近一月") << 14;
        // A text layout can leave spaces at the end out of a line's width, while the font's
        // metrics count them; this row holds the label to the metrics.
        QTest::newRow("trailing space") << QStringLiteral("近一月 ") << 14;
    }

    void fitsExactlyAtItsTextsWidth() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        Label label;
        label.setFont(Fonts::system(pixels));
        label.setText(text);
        const int width = label.fontMetrics().horizontalAdvance(text);
        label.resize(width, 20);
        QCOMPARE(label.shownText(), text);
        // One pixel less must already cut the text. With the check before it this fixes the limit
        // to the pixel: a label that measures too wide fails the first, one that measures too
        // narrow the second. The rows hold no figure, which would shrink instead.
        label.resize(width - 1, 20);
        QVERIFY2(label.shownText().endsWith(QChar(0x2026)), qPrintable(label.shownText()));
    }

    void navigationTitleIsPlainAndElided() {
        NavigationBar bar;
        bar.resize(375, NavigationBar::Height);
        NavigationItem item;
        item.setTitle(QStringLiteral("<font color=red>澄岚新兴产业精选灵活配置混合型证券投资基金A类份额</font>"));
        bar.showItem(&item, true);
        bar.show();
        auto *title = bar.findChild<Label *>();
        QVERIFY(title);
        // The title keeps its tags as characters; only what is shown gets shortened.
        QCOMPARE(title->text(), item.title());
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QVERIFY(title->shownText().endsWith(QChar(0x2026)));
        // The limit is the room the bar gives its title, not the bar's full width.
        QVERIFY(title->fontMetrics().horizontalAdvance(title->shownText()) <= bar.titleRect().width());
    }
};

ORBELUNE_TEST_MAIN(tst_Label)
#include "tst_label.moc"
