/*
 * Checks the small shared widgets: labels that format numbers, drawn lines, table cells, text
 * inputs, button styles and alerts. Drawn widgets are rendered into a transparent image and judged
 * by single pixels, while labels are judged by their text and palette. CellOwner serves as both
 * data source and delegate of the tables, so a cell's tap can be followed back to its index path.
 * Each test creates its own widgets, but alerts, notifications and the clipboard are reached
 * through shared objects.
 */
#include "core/widgets/ActionInCellDelegate.h"
#include "core/widgets/AlertViewWihtBlock.h"
#include "core/widgets/BaseCell.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/CustomTableView.h"
#include "core/widgets/CustomTextfield.h"
#include "core/widgets/LineLabel.h"
#include "core/widgets/NoPasteTextView.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Button.h"
#include "platform/NotificationCenter.h"
#include "platform/Window.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace {

// Only the widget's own painting and its children are drawn, without the window background, so a
// pixel nobody painted keeps alpha 0. The image takes the widget's size, so resize the widget
// first.
QImage render(QWidget *widget) {
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Antialiased hairlines blend a little; a colour within a step or two of the expected one is that colour.
bool sameColour(const QColor &a, const QColor &b) {
    // Alpha is not compared, so a caller that must know whether anything was drawn checks it
    // separately.
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// The labels set their colour through the palette, so it can be read without rendering.
QColor textColor(const QLabel &label) {
    return label.palette().color(QPalette::WindowText);
}

} // namespace

// Records the taps cells forward.
class CellOwner : public QObject, public ActionInCellDelegate, public TableViewDataSource {
public:
    QList<IndexPath> taps;
    void didClickInView(Button *, QWidget *, const IndexPath &indexPath) override { taps.append(indexPath); }
    // Three rows are more than the 88 high table shows at once, which forces cells to be reused.
    int numberOfRowsInSection(TableView *, int) override { return 3; }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override {
        // The cast holds because this method puts nothing but BaseCell objects under this
        // identifier.
        auto *cell = static_cast<BaseCell *>(tableView->dequeueReusableCell("cell"));
        if (!cell)
            cell = new BaseCell("cell");
        // Set on every call, not only for new cells: a reused cell still carries the index path of
        // its former row.
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        return cell;
    }
};

class tst_Widgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }

    void redLabelFormatsBySign_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("rise") << "12.5"
                              << "+12.50%"
                              << "#ef443b";
        QTest::newRow("fall") << "-3"
                              << "-3.00%"
                              << "#3fae30";
        QTest::newRow("zero") << "0"
                              << "0.00%"
                              << "#333333";
        // The colour follows the rounded value, which is zero, while the text keeps the minus
        // sign.
        QTest::newRow("rounds to zero") << "-0.001"
                                        << "-0.00%"
                                        << "#333333";
        // Empty text is read as zero.
        QTest::newRow("empty") << ""
                               << "0.00%"
                               << "#333333";
    }

    void redLabelFormatsBySign() {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, color);
        RedLabel label;
        label.setPercentText(value);
        QCOMPARE(label.text(), text);
        QCOMPARE(textColor(label).name(), color);
    }

    void redLabelZeroColourAndAmounts() {
        RedLabel label;
        // The converting methods read the number from the label's own text, so the text is set
        // before the colour is asked for.
        label.setText("0");
        label.toPercentLableWihtZeroColor(QColor("#999999"));
        QCOMPARE(textColor(label).name(), QStringLiteral("#999999"));
        label.setText("1234.5");
        label.toProfitLableWihtZeroColor(QColor("#999999"));
        QCOMPARE(label.text(), QStringLiteral("+1,234.50"));
        QCOMPARE(textColor(label).name(), QStringLiteral("#ef443b"));
        // The number has to be set again, as the call before replaced it with formatted text. This
        // variant groups thousands too but adds no plus.
        label.setText("1234.5");
        label.toProfitLable();
        QCOMPARE(label.text(), QStringLiteral("1,234.50"));
        // Takes the number directly and formats and colours it in one call.
        label.setProfitText("-88");
        QCOMPARE(label.text(), QStringLiteral("-88.00"));
        QCOMPARE(textColor(label).name(), QStringLiteral("#3fae30"));
    }

    void colouredLabelsFixTheirColour() {
        GrayLabel gray;
        QCOMPARE(textColor(gray).name(), QStringLiteral("#999999"));
        BlackLabel black;
        // A rate is rounded to two decimals and gets no plus, and the label keeps its fixed colour
        // whatever the sign.
        black.setPercentRateText("3.456");
        QCOMPARE(black.text(), QStringLiteral("3.46%"));
        QCOMPARE(textColor(black).name(), QStringLiteral("#333333"));
    }

    void lineLabelStrikesOnlyWithAStart_data() {
        QTest::addColumn<qreal>("startx");
        QTest::addColumn<bool>("struck");
        QTest::newRow("from 10") << 10.0 << true;
        // A start of zero means no line at all, not a line from the left edge.
        QTest::newRow("from 0") << 0.0 << false;
    }

    void lineLabelStrikesOnlyWithAStart() {
        QFETCH(qreal, startx);
        QFETCH(bool, struck);
        LineLabel label;
        label.resize(100, 20);
        label.setStartx(startx);
        label.setEndx(30);
        label.setStrockColor(QColor("#999999"));
        const QImage image = render(&label);
        // x = 20 lies before the end at 30 in both rows, so only the start can make the
        // difference.
        QCOMPARE(image.pixelColor(20, 5) == QColor("#999999"), struck);
    }

    void separatorTakesANewColour() {
        SepratorLineHorizontal line;
        line.resize(320, 1);
        QColor drawn = render(&line).pixelColor(100, 0);
        QVERIFY(drawn.alpha() > 0);
        QVERIFY(sameColour(drawn, QColor("#dedede")));
        // The next rendering must use the new colour, not the default one drawn above.
        line.setStrokColor(QColor("#53a3ed"));
        drawn = render(&line).pixelColor(100, 0);
        QVERIFY(sameColour(drawn, QColor("#53a3ed")));
    }

    void dashesAreTwoOnTwoOff() {
        LlineOfDashesHorizontal line;
        line.resize(9, 2);
        const QImage image = render(&line);
        QList<int> inked;
        for (int x = 0; x < 9; ++x) {
            if (image.pixelColor(x, 0).alpha() > 0)
                inked.append(x);
        }
        // Pixels 0 and 1 are drawn, 2 and 3 left out, and so on; a width of 9 cuts the last dash
        // to the single pixel 8.
        QCOMPARE(inked, (QList<int>{0, 1, 4, 5, 8}));
    }

    void reusedCellForwardsItsNewIndexPath() {
        CellOwner owner;
        TableView table;
        table.resize(375, 88);
        table.setDataSource(&owner);
        table.reloadData();
        auto *cell = static_cast<BaseCell *>(table.cellForRow({0, 0}));
        // Scrolls in two steps of half the table's height, so the first row's cell is released and
        // can serve the third row.
        table.setContentOffsetY(44);
        table.setContentOffsetY(88);
        // The same pointer proves reuse; otherwise the index path checked below could come from a
        // new cell.
        QCOMPARE(table.cellForRow({0, 2}), cell);
        Button button;
        cell->btnAction(&button);
        QCOMPARE(owner.taps, (QList<IndexPath>{{0, 2}}));
        // Without a delegate a tap is dropped, so the count stays at one.
        cell->setDelegate(nullptr);
        cell->btnAction(&button);
        QCOMPARE(owner.taps.size(), 1);
    }

    void tapOutsideRowsClosesTheKeyboard() {
        CellOwner owner;
        CustomTableView table;
        table.resize(375, 400);
        table.setDataSource(&owner);
        table.reloadData();
        int posted = 0;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, "hideKeyBoardNotifcation",
                                                         [&](const Notification &) { ++posted; });
        table.show();
        // Below the three rows, where no cell takes the click, so the table itself posts the
        // notification.
        QTest::mouseClick(&table, Qt::LeftButton, {}, QPoint(100, 300));
        QCOMPARE(posted, 1);
        // A click on a row belongs to its cell and must not post a second one.
        QTest::mouseClick(table.cellForRow({0, 1}), Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(posted, 1);
    }

    void textFieldPlacesItsClearButton() {
        CustomTextfield field;
        field.resize(300, 44);
        // The button is a square of 30, centred in the height as (44 - 30) / 2 = 7, and it starts
        // 25 before the right edge.
        QCOMPARE(field.clearButtonRect(), QRect(275, 7, 30, 30));
        QCOMPARE(field.palette().color(QPalette::Text).name(), QStringLiteral("#33363f"));
        field.setText("13800000000");
        field.clearButton()->click();
        QVERIFY(field.text().isEmpty());
    }

    void textViewRefusesPaste() {
        // Something must be on the clipboard, or a paste that did get through would change nothing
        // and go unnoticed.
        QApplication::clipboard()->setText("copied");
        NoPasteTextView view;
        view.setPlainText("typed");
        view.show();
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view.toPlainText(), QStringLiteral("typed"));
        // The caller owns the menu. Qt names its standard paste action "edit-paste", so the loop
        // looks for that name and not for a translated title.
        std::unique_ptr<QMenu> menu(view.createEditMenu(QPoint(1, 1)));
        for (QAction *action : menu->actions())
            QVERIFY(action->objectName() != QLatin1String("edit-paste"));
    }

    void blueClickStyleNeedsTheFinalSize() {
        Button unsized;
        unsized.resize(0, 0);
        // The background images are made at the button's size at the time of the call, so an empty
        // button gets none. Callers must size the button before styling it.
        Brassel::blueClickStyle(&unsized);
        QVERIFY(unsized.backgroundImage(Button::Normal).isNull());
        Button button("确定");
        button.resize(120, 40);
        Brassel::blueClickStyle(&button);
        QCOMPARE(button.backgroundImage(Button::Normal).toImage().pixelColor(5, 5), QColor("#53a3ed"));
        QCOMPARE(button.backgroundImage(Button::Highlighted).toImage().pixelColor(5, 5), QColor("#4a91d3"));
        QCOMPARE(button.titleColor(Button::Normal), QColor(Qt::white));
    }

    void defaultStyleDarkensTheTitleWhilePressed() {
        Button button("登录");
        button.resize(120, 40);
        Brassel::defaultStyle(&button);
        QCOMPARE(button.currentTitleColor(), QColor(111, 167, 142));
        // Holding the button down switches the current title colour to the pressed one without a
        // click.
        button.setDown(true);
        QCOMPARE(button.currentTitleColor(), QColor(Qt::black));
    }

    void blockAlertReportsFinishedOrCancelled_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("status");
        // The first number is the button clicked and the second the status reported: the other
        // button gives 0, and cancel, which comes first in the list, gives 2.
        QTest::newRow("评测") << 1 << 0;
        QTest::newRow("取消") << 0 << 2;
    }

    void blockAlertReportsFinishedOrCancelled() {
        QFETCH(int, index);
        QFETCH(int, status);
        Window window;
        window.makeKeyAndVisible();
        auto *alert = new AlertViewWihtBlock("提示", "您还未进行风险评测", "取消", "评测");
        QList<int> reported;
        alert->setDismissProcess([&](int s) { reported.append(s); });
        alert->show();
        QCOMPARE(AlertView::visibleAlerts().first()->buttonTitles(), (QStringList{"取消", "评测"}));
        alert->clickButtonAtIndex(index);
        // The whole list is compared, so a second report for the same click would fail too.
        QCOMPARE(reported, QList<int>{status});
    }

    void quickAlertShowsOnlyTheFirstOtherButton() {
        Window window;
        window.makeKeyAndVisible();
        // Two other buttons are passed, but only the first joins the cancel button.
        AlertViewQuick::showWithTitle("提示", "是否退出?", nullptr, "取消", {"确定", "再想想"});
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().first()->buttonTitles(), (QStringList{"取消", "确定"}));
        // Closes the alert while its window, a local object, still exists.
        AlertView::visibleAlerts().first()->clickButtonAtIndex(0);
    }
};

ORBELUNE_TEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"
