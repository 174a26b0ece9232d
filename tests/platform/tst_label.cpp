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
        label.setText(QStringLiteral("澄岚新兴产业精选灵活配置混合型证券投资基金"));
        const QString shown = label.shownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= label.width());
        QCOMPARE(label.shownFont(), label.font());

        label.setText(QStringLiteral("稳健理财"));
        QCOMPARE(label.shownText(), label.text());
    }

    void wrappedTextEndsInAnEllipsisOnItsLastLine() {
        Label label;
        label.setFont(Fonts::system(14));
        label.setWordWrap(true);
        label.setText(QStringLiteral("账户余额自动申购现金宝货币基金，每日结息，随取随用。双休日收益累计到周一计算。"));
        label.setGeometry(0, 0, 120, 2 * label.fontMetrics().lineSpacing());
        const QStringList lines = label.shownLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        for (const QString &line : lines)
            QVERIFY(label.fontMetrics().horizontalAdvance(line) <= label.width());

        label.resize(120, label.heightForWidth(120));
        QCOMPARE(label.shownText(), label.text());
    }

    void figureStepsDownInsteadOfBeingCut() {
        Label label;
        label.setFont(Fonts::system(14));
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.setGeometry(0, 0, 80, 22);
        label.setText(QStringLiteral("30.00%→25.00%"));
        QCOMPARE(label.shownText(), label.text());
        const QFont shown = label.shownFont();
        QVERIFY(shown.pixelSize() < 14);
        QVERIFY(QFontMetrics(shown).horizontalAdvance(label.text()) <= label.width());
    }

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

    void navigationTitleIsPlainAndElided() {
        NavigationBar bar;
        bar.resize(375, NavigationBar::Height);
        NavigationItem item;
        item.setTitle(QStringLiteral("<font color=red>澄岚新兴产业精选灵活配置混合型证券投资基金A类份额</font>"));
        bar.showItem(&item, true);
        bar.show();
        auto *title = bar.findChild<Label *>();
        QVERIFY(title);
        QCOMPARE(title->text(), item.title());
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QVERIFY(title->shownText().endsWith(QChar(0x2026)));
        QVERIFY(title->fontMetrics().horizontalAdvance(title->shownText()) <= bar.titleRect().width());
    }
};

ORBELUNE_TEST_MAIN(tst_Label)
#include "tst_label.moc"
