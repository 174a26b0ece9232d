/*
 * Checks the Utils helpers that put coloured, resized or struck-through text on labels and turn
 * feed markup into attributed text with tappable links. Label results are tested by parsing the
 * label's text back into a document and reading the format at chosen positions; attributed text is
 * asked for its formats directly. The link helper reports through two caller-supplied lists, one
 * of addresses and one of ranges, where entries at the same index belong together. Relative
 * addresses depend on the base path held by the shared Config, so initTestCase sets it before the
 * link tests run. The last test puts the pieces on one page and renders it to an image.
 */
#include "core/net/Config.h"
#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// What a label shows: its rich text read back the way Qt lays it out.
struct Shown {
    QString text;
    QTextDocument document;

    // Parsing happens whatever text format the label uses, so markup never counts towards
    // positions: they index the visible text in UTF-16 units, the same way the ranges passed to
    // the helpers do.
    explicit Shown(const QLabel *label) {
        document.setHtml(label->text());
        text = document.toPlainText();
    }

    // A cursor's charFormat describes the character before it, hence the step past the wanted one:
    // formatAt(5) puts the cursor at 6 and reads character 5. The position must be that of an
    // existing character.
    QTextCharFormat formatAt(int position) {
        QTextCursor cursor(&document);
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
};

const QColor Grey(0x33, 0x33, 0x33);
// No test passes this colour in: the link helper chooses it for link text itself, while Grey is
// handed over as the colour for the rest.
const QColor LinkBlue(0x4a, 0x91, 0xd3);

} // namespace

// Qt Test runs each private slot as a test and initTestCase before them all. A slot with a
// matching _data slot runs once per row of that table.
class tst_RichText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The path segment matters as much as the host: an address with a leading slash replaces it,
    // one without is appended after it.
    void initTestCase() { Config::shareInstance()->setWebBasePath("http://127.0.0.1:8081/mobile"); }

    void colourOnARange() {
        QLabel label;
        // A range is a start and a length, so {5, 8} covers positions 5 to 12, the eight
        // characters of the amount. Positions 4 and 13 are the spaces on either side and catch a
        // range that is off by one. The helper also returns the label it was given.
        QCOMPARE(Utils::getMulitColorLabel("预计收益 1,234.50 元", &label, Qt::red, {5, 8}), &label);
        Shown shown(&label);
        QCOMPARE(shown.text, QString("预计收益 1,234.50 元"));
        QCOMPARE(shown.formatAt(5).foreground().color(), QColor(Qt::red));
        QCOMPARE(shown.formatAt(12).foreground().color(), QColor(Qt::red));
        // Outside the range no brush may be set at all, which leaves those characters to the
        // label's own text colour.
        QVERIFY(!shown.formatAt(4).hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!shown.formatAt(13).hasProperty(QTextFormat::ForegroundBrush));
    }

    void aTapOnColouredTextReachesWhatIsBeneath() {
        // A row that counts the taps it gets, with coloured text over it.
        struct Row : QWidget {
            int taps = 0;
            void mouseReleaseEvent(QMouseEvent *) override { ++taps; }
        } row;
        row.resize(300, 40);
        // The row owns the label and deletes it when it goes out of scope.
        auto *label = new QLabel(&row);
        label->setGeometry(0, 0, 300, 40);
        Utils::getMulitColorLabel("澄岚银行 尾号4567", label, Qt::gray, {5, 6});
        row.show();
        // The click is sent to the label, which fills the whole row. A mouse event climbs to the
        // parent only when the child does not accept it, so a count of 1 shows that rich text did
        // not make the label keep the tap.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(row.taps, 1);
    }

    void textIsEscapedNotMarkup() {
        QLabel label;
        const QString text = "<b>澄岚</b> & <a href='x'>y</a>\n第二行";
        Utils::getMulitColorLabel(text, &label, Qt::red, {0, 3});
        Shown shown(&label);
        // The round trip gives back the same string only if the angle brackets, the ampersand and
        // the line feed were each encoded: an HTML parser would read the first as tags and fold a
        // bare line feed into a space.
        QCOMPARE(shown.text, text);
        QVERIFY(!shown.formatAt(5).isAnchor());
    }

    void fontOnARange() {
        QLabel label;
        // The size is in pixels, and {3, 5} covers the five characters of the percentage. Position
        // 1 lies before it and may have another size, just not 20.
        Utils::getMulitFontLabel("年化 4.56%", &label, 20, {3, 5});
        Shown shown(&label);
        QCOMPARE(shown.formatAt(3).font().pixelSize(), 20);
        QVERIFY(shown.formatAt(1).font().pixelSize() != 20);
    }

    void strikeThrough_data() {
        QTest::addColumn<int>("strikeLength");
        // One expected flag per character. The test starts the strike at 2, so length 3 marks
        // positions 2 to 4, the digits and the point, and leaves the percent sign at 5 alone.
        // Length 0 strikes nothing.
        QTest::addColumn<QList<bool>>("struck");
        QTest::newRow("none") << 0 << QList<bool>{false, false, false, false, false, false};
        QTest::newRow("former rate") << 3 << QList<bool>{false, false, true, true, true, false};
    }

    void strikeThrough() {
        QFETCH(int, strikeLength);
        QFETCH(QList<bool>, struck);
        QLabel label;
        Utils::getMulitColorWithStyleLabel("费率1.5%", &label, Qt::red, {0, 2}, {Qt::AlignRight, 0}, 2, strikeLength);
        Shown shown(&label);
        QList<bool> result;
        for (int i = 0; i < shown.text.size(); ++i)
            result << shown.formatAt(i).fontStrikeOut();
        // Comparing whole lists also checks the length: a lost or added character fails here even
        // if no flag differs.
        QCOMPARE(result, struck);
        QCOMPARE(shown.document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void wrapLabel() {
        // The label comes back without a parent, so the caller owns it until a layout or parent
        // widget takes it over.
        QLabel *label = Utils::getWrapLabelWithFrame({10, 20, 100, 40});
        QCOMPARE(label->geometry(), QRect(10, 20, 100, 40));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!label->autoFillBackground());
        delete label;
    }

    void wholeTextAttributes() {
        const AttributedString text = Utils::attributedString("基金", Grey, Fonts::system(14));
        QCOMPARE(text.paragraphStyle().alignment, Qt::AlignJustify);
        QCOMPARE(text.formatAt(0).foreground().color(), Grey);
        QCOMPARE(text.formatAt(1).font().pixelSize(), 14);
    }

    void feedTextWithoutLinks() {
        // Both lists start with old content to show that the helper empties them even when it
        // finds no link; callers can reuse them without clearing.
        QStringList links{"stale"};
        QList<TextRange> ranges{{1, 1}};
        const AttributedString text =
            Utils::attributedString(&links, &ranges, "没有链接 <b>1 < 2</b>", Grey, Fonts::system(15), 4);
        // Without a link the tags and the bare less-than sign come back as typed instead of being
        // read as markup.
        QCOMPARE(text.text(), QString("没有链接 <b>1 < 2</b>"));
        QVERIFY(links.isEmpty());
        QVERIFY(ranges.isEmpty());
        QCOMPARE(text.formatAt(0).foreground().color(), Grey);
        QCOMPARE(text.paragraphStyle().lineSpacing, 4.0);
    }

    // A line may break between any two characters, but a full-width comma or full stop stays with the character
    // before it: whatever the width, no line starts with one.
    void feedTextNeverStartsALineWithPunctuation() {
        const QFont font = Fonts::system(15);
        const QString lead = QString("每月定投宽基指数");
        // The count starts at 2 because a line with room for one character could not hold a
        // character together with its comma.
        for (int cut = 2; cut <= lead.size(); ++cut) {
            QStringList links;
            QList<TextRange> ranges;
            const AttributedString text = Utils::attributedString(
                &links, &ranges, lead.left(cut) + "，坚持每周定投。" + lead.left(cut) + "。", Grey, font, 5);
            QTextDocument document;
            // The default margin would take space from the text width and move the breaks away
            // from the spot under test.
            document.setDocumentMargin(0);
            document.setDefaultFont(font);
            text.fill(&document);
            // The line has room for exactly the lead, with one pixel against rounding, so the
            // comma right after it is the first character that does not fit. Plain breaking would
            // start line two with it; the text must instead carry the last lead character down
            // too.
            document.setTextWidth(QFontMetricsF(font).horizontalAdvance(lead.left(cut)) + 1);
            // Qt lays a document out lazily. Asking for its size completes the layout, so the line
            // counts below are final.
            document.documentLayout()->documentSize();
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                QTextLayout *layout = block.layout();
                for (int i = 1; i < layout->lineCount(); ++i) {
                    const QChar first = block.text().at(layout->lineAt(i).textStart());
                    QVERIFY2(first != u'，' && first != u'。',
                             qPrintable(QString("line %1 of \"%2\" starts with %3").arg(i).arg(block.text(), first)));
                }
            }
        }
    }

    void feedTextLinks_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QList<TextRange>>("ranges");
        QTest::newRow("fund link")
            << R"(看好<a href="/fundInfo/fundInfoPc?fund_id=1&amp;code=000001">$澄岚新兴$</a>的走势)"
            << "看好$澄岚新兴$的走势" << QStringList{"http://127.0.0.1:8081/fundInfo/fundInfoPc?fund_id=1&code=000001"}
            << QList<TextRange>{{2, 6}};
        QTest::newRow("relative to the site")
            << R"(<a href="user/home?id=7">@小明</a> 你好)"
            << "@小明 你好" << QStringList{"http://127.0.0.1:8081/mobile/user/home?id=7"} << QList<TextRange>{{0, 3}};
        // The paragraph break becomes one line feed and takes a position of its own: the first
        // link is at 0, the break at 1, plain text at 2 and the second link at 3.
        QTest::newRow("absolute, two links, paragraphs")
            << R"(<p><a href="https://example.com/a">甲</a></p><p>乙<a href="https://example.com/b">丙</a></p>)"
            << "甲\n乙丙" << QStringList{"https://example.com/a", "https://example.com/b"}
            << QList<TextRange>{{0, 1}, {3, 1}};
        // Bold inside a link splits it into three differently formatted pieces, which must still
        // be reported as one address with one range of length 3.
        QTest::newRow("one link over bold and plain")
            << R"(<a href="/x">粗<b>体</b>字</a>)"
            << "粗体字" << QStringList{"http://127.0.0.1:8081/x"} << QList<TextRange>{{0, 3}};
        // The emoji is a surrogate pair and fills positions 0 and 1, so the link starts at 2.
        QTest::newRow("ranges count UTF-16 units")
            << R"(😀<a href="/x">y</a>)"
            << "😀y" << QStringList{"http://127.0.0.1:8081/x"} << QList<TextRange>{{2, 1}};
        // An anchor without an address yields no link, yet its tags are still removed, unlike the
        // markup in feedTextWithoutLinks.
        QTest::newRow("anchor without address") << R"(<a name="top">顶</a> href)"
                                                << "顶 href" << QStringList() << QList<TextRange>();
    }

    void feedTextLinks() {
        QFETCH(QString, html);
        QFETCH(QString, plain);
        QFETCH(QStringList, links);
        QFETCH(QList<TextRange>, ranges);
        QStringList foundLinks;
        QList<TextRange> foundRanges;
        const AttributedString text =
            Utils::attributedString(&foundLinks, &foundRanges, html, Grey, Fonts::system(15), 4);
        QCOMPARE(text.text(), plain);
        QCOMPARE(foundLinks, links);
        QCOMPARE(foundRanges, ranges);
        // Every position is checked, so a link colour that spills over by one character or onto a
        // paragraph break fails.
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const bool inLink = std::any_of(ranges.cbegin(), ranges.cend(), [i](const TextRange &range) {
                return i >= range.location && i < range.location + range.length;
            });
            QCOMPARE(text.formatAt(i).foreground().color(), inLink ? LinkBlue : Grey);
            QVERIFY(!text.formatAt(i).fontUnderline());
            QCOMPARE(text.formatAt(i).font().pixelSize(), 15);
        }
    }

    void tappedLinkQueryBecomesAFund() {
        QStringList links;
        QList<TextRange> ranges;
        Utils::attributedString(&links, &ranges,
                                R"(<a href="/fundInfo/fundInfoPc?fund_id=1&amp;code=000001&amp;name=%E5%8D%8E">x</a>)",
                                Grey, Fonts::system(15), 0);
        QCOMPARE(links.size(), 1);
        // The query is taken fully encoded, leaving percent decoding to dictionaryFromQuery: the
        // three encoded bytes of the name become one character. Values stay strings, which keeps
        // the leading zeros of the code.
        QCOMPARE(Utils::dictionaryFromQuery(QUrl(links.first()).query(QUrl::FullyEncoded)),
                 (QVariantMap{{"fund_id", "1"}, {"code", "000001"}, {"name", "华"}}));
    }

    void richTextSize() {
        const AttributedString text =
            Utils::attributedString(QString("澄岚新兴动力股票基金").repeated(6), Grey, Fonts::system(15));
        const QSizeF wide = Utils::caleTextSize(text, 375);
        const QSizeF narrow = Utils::caleTextSize(text, 120);
        QVERIFY(wide.width() <= 375);
        QVERIFY(narrow.width() <= 120);
        // Sixty full-width characters of about 15 pixels need 3 lines at 375 and 8 at 120, which
        // is more than twice the height.
        QVERIFY(narrow.height() > 2 * wide.height());
        QCOMPARE(Utils::caleTextSize(AttributedString(), 100).width(), 0.0);
    }

    void looksRight() {
        QWidget page;
        page.resize(375, 220);
        page.setStyleSheet("background: white");
        auto *layout = new QVBoxLayout(&page);
        auto *amount = new QLabel;
        amount->setFont(Fonts::system(15));
        Utils::getMulitColorLabel("预计收益 1,234.50 元", amount, Utils::getHexColor("ef443d"), {5, 8});
        auto *rate = new QLabel;
        rate->setFont(Fonts::system(13));
        // {5, 5} colours the first rate, and the strike from 11 for 5 characters crosses out the
        // second.
        Utils::getMulitColorWithStyleLabel("购买费率 0.15% 1.50%", rate, Utils::getHexColor("ef443d"), {5, 5},
                                           {Qt::AlignLeft, 0}, 11, 5);
        auto *mixed = new QLabel;
        mixed->setFont(Fonts::system(13));
        Utils::getMulitFontLabel("近一年 +12.34%", mixed, 22, {4, 7});
        // The empty rectangle is enough here, as the layout assigns the real geometry.
        QLabel *feed = Utils::getWrapLabelWithFrame({});
        feed->setFont(Fonts::system(15));
        feed->setTextFormat(Qt::RichText);
        QStringList links;
        QList<TextRange> ranges;
        const AttributedString text = Utils::attributedString(
            &links, &ranges,
            R"(长期看好<a href="/fundInfo/fundInfoPc?fund_id=1">$澄岚新兴动力股票$</a>，定投三年收益不错，大家怎么看？)",
            Utils::getHexColor("333333"), Fonts::system(15), 4);
        feed->setText(text.toHtml());
        for (QLabel *label : {amount, rate, mixed, feed})
            layout->addWidget(label);
        page.show();
        QVERIFY(!renderToPng(&page, "toolbox_labels").isEmpty());
    }
};

ORBELUNE_TEST_MAIN(tst_RichText)
#include "tst_richtext.moc"
