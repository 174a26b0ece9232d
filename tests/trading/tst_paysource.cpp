/*
 * Checks how an amount of money is entered, turned into cents and paid from a chosen source. The
 * amount tests put TradeAmount's rule on a bare QLineEdit and reach it by three routes: single
 * keys, one committed text, and a paste. The cents test calls TradeAmount directly and needs no
 * widget. The chooser tests give a PaySelectView its figures, or only a callback, and then read
 * its cells or what the callback recorded. The class holds no data members, so a test depends on
 * nothing left by another.
 */
#include "core/screens/FullScreenViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeenText.h"
#include "tests/support/TestSetup.h"
#include "trading/TradeAmount.h"
#include "trading/pay/PaySelectCells.h"
#include "trading/pay/PaySelectView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

class TestPaySource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }

    // Qt Test pairs the slots by name: amountRule_data() fills a table, and amountRule() then runs
    // once for each of its rows. Renaming one without the other breaks the pair.
    void amountRule_data();
    void amountRule();
    void committedAmount_data();
    void committedAmount();
    void pastedAmount_data();
    void pastedAmount();
    void cents_data();
    void cents();

    void cashRowHint_data();
    void cashRowHint();
    void pickReportsRowAndCloses();
    void closeButtonKeepsChoice();
    void reloadsMakeNoNewHeader();

private:
    // Only the three figures vary between tests. The bank name and the card's last digits are
    // fixed, and cashRowHint() expects exactly these two in the card row, so change them together.
    static UserAsset asset(const QString &amount, const QString &freezing, const QString &needpay) {
        UserAsset asset;
        asset.amount = amount;
        asset.freezing_amount = freezing;
        asset.needpay = needpay;
        asset.payment_name = QStringLiteral("澄岚银行");
        asset.tail_nuber = QStringLiteral("4567");
        return asset;
    }
};

// Each row gives the text already in the field, the keys typed after it, and what must be left.
// amountRule() then also deletes one character and types a zero, so a new row's result must still
// accept a 0 once its last character is gone.
void TestPaySource::amountRule_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::newRow("digits") << ""
                            << "1000"
                            << "1000";
    QTest::newRow("two decimals") << ""
                                  << "12.34"
                                  << "12.34";
    // The start text already has its two decimals, so 12.345 would be one too many and the 5 is
    // dropped.
    QTest::newRow("third decimal refused") << "12.34"
                                           << "5"
                                           << "12.34";
    QTest::newRow("second point refused") << "12."
                                          << "."
                                          << "12.";
    // A refused keystroke is refused alone: the field goes on taking the keys after it.
    QTest::newRow("letter refused alone") << ""
                                          << "1a2"
                                          << "12";
    QTest::newRow("exponent refused alone") << ""
                                            << "1e3"
                                            << "13";
    QTest::newRow("minus refused alone") << ""
                                         << "-5"
                                         << "5";
    // Traced by key, 0050 ends as 50: the zeros in front go, while the one after the 5 stays
    // because it carries value.
    QTest::newRow("leading zeros dropped") << ""
                                           << "0050"
                                           << "50";
    // Here one zero has to survive, as it stands directly before the point. Only the surplus one
    // goes, so 00.5 becomes 0.5 and not .5.
    QTest::newRow("zero before the point kept") << ""
                                                << "00.5"
                                                << "0.5";
    QTest::newRow("leading point") << ""
                                   << ".5"
                                   << ".5";
    // The wide point and digits of a Chinese input method are accepted, but the field holds the
    // plain ASCII form, which is what the result column compares with.
    QTest::newRow("full-width point") << ""
                                      << "500．5"
                                      << "500.5";
    QTest::newRow("full-width digits") << ""
                                       << "１２．３４"
                                       << "12.34";
}

void TestPaySource::amountRule() {
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QLineEdit field;
    // The rule goes on before the start text, so the field is in the same state as one that was
    // restricted from the beginning. The committed and pasted tests keep this order too.
    TradeAmount::restrict(&field);
    field.setText(start);
    typeKeys(&field, keys);
    QCOMPARE(field.text(), result);
    // Deleting always works, and typing goes on after it.
    QTest::keyClick(&field, Qt::Key_Backspace);
    // For 12.34 the backspace leaves 12.3, and for 12. it leaves 12. The qMin covers a row whose
    // result is empty, because chopped() must not be asked for more characters than there are.
    QCOMPARE(field.text(), result.chopped(qMin<qsizetype>(1, result.size())));
    typeKeys(&field, "0");
    // The freed place can be filled again: 12.3 becomes 12.30. A field that stayed blocked after a
    // refused key would fail here.
    QCOMPARE(field.text(), result.chopped(qMin<qsizetype>(1, result.size())) + "0");
}

void TestPaySource::committedAmount_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("result");
    QTest::newRow("an amount") << ""
                               << "2500.5"
                               << "2500.5";
    QTest::newRow("full-width") << ""
                                << "５００．５"
                                << "500.5";
    // The contrast with amountRule_data() is the point of this row. Typed key by key, 1e3 loses
    // only the e and leaves 13; committed in one piece it is dropped altogether, and the 12 stays.
    QTest::newRow("exponent refused whole") << "12"
                                            << "1e3"
                                            << "12";
}

// What an input method hands over at once is one keystroke: taken whole or refused whole.
void TestPaySource::committedAmount() {
    QFETCH(QString, start);
    QFETCH(QString, committed);
    QFETCH(QString, result);
    QLineEdit field;
    TradeAmount::restrict(&field);
    field.setText(start);
    commitText(&field, committed);
    QCOMPARE(field.text(), result);
}

void TestPaySource::pastedAmount_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    QTest::newRow("whole amount") << ""
                                  << "2500.5"
                                  << "2500.5";
    QTest::newRow("three decimals refused") << ""
                                            << "12.345"
                                            << "";
    // Joined to the start text this would read 12.3.4. Nothing of the paste is kept, not even the
    // part up to the second point.
    QTest::newRow("two points refused") << "1"
                                        << "2.3.4"
                                        << "1";
    // The pasted text is a valid amount by itself. It is refused for what the field would become,
    // 1.234, so the rule has to judge the whole text and not just the new piece.
    QTest::newRow("pasted into decimals refused") << "1.2"
                                                  << "34"
                                                  << "1.2";
    QTest::newRow("thousands comma refused") << ""
                                             << "1,000"
                                             << "";
    QTest::newRow("blanks around dropped") << ""
                                           << " 100 "
                                           << "100";
    // Blanks are dropped only at the ends. One between digits makes the paste invalid, so 1 00 is
    // not read as 100.
    QTest::newRow("blank inside refused") << ""
                                          << "1 00"
                                          << "";
}

void TestPaySource::pastedAmount() {
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    QLineEdit field;
    TradeAmount::restrict(&field);
    field.setText(start);
    // Puts the cursor behind the start text with nothing selected, so that the paste adds to it
    // and does not replace it.
    field.end(false);
    QApplication::clipboard()->setText(pasted);
    field.paste();
    // Where the platform's clipboard does not give the text back, insert() hands the same text to
    // the field in one piece, so the row is still tested.
    if (QApplication::clipboard()->text() != pasted)
        field.insert(pasted);
    QCOMPARE(field.text(), result);
}

// One text is read in two ways, by cents() for typed input and by centsOf() for server figures.
// The last column is the typed value written out again, with two decimals and no thousands
// separators.
void TestPaySource::cents_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("typed");
    QTest::addColumn<qint64>("fromServer");
    QTest::addColumn<QString>("sent");
    QTest::newRow("whole") << "1000" << qint64(100000) << qint64(100000) << "1000.00";
    QTest::newRow("one decimal") << "12.3" << qint64(1230) << qint64(1230) << "12.30";
    QTest::newRow("point only") << "12." << qint64(1200) << qint64(1200) << "12.00";
    // This row catches a conversion through floating point: 0.29 times 100 comes out just under 29
    // as a double, and cutting off the fraction would give 28.
    QTest::newRow("cents exact") << "0.29" << qint64(29) << qint64(29) << "0.29";
    QTest::newRow("empty") << "" << qint64(0) << qint64(0) << "0.00";
    QTest::newRow("no number") << "abc" << qint64(0) << qint64(0) << "0.00";
    // Thirteen whole digits are still converted to the exact cent, in both readings.
    QTest::newRow("thirteen whole digits")
        << "9999999999999.99" << qint64(999999999999999) << qint64(999999999999999) << "9999999999999.99";
    // Length is judged without the zeros in front. The text has 33 digits, yet it is 100 and gives
    // 10000 cents.
    QTest::newRow("leading zeros count for nothing")
        << QString(30, '0') + "100" << qint64(10000) << qint64(10000) << "100.00";
    // The two readings part here: typed input gives the marker TooLarge, a server figure gives 0.
    // The marker prints as a 1 with fourteen zeros, not as the number typed, and is larger than
    // the biggest amount of the thirteen-digit row, so a comparison with a limit still comes out
    // as too much.
    QTest::newRow("fourteen whole digits are above every limit")
        << "12345678901234" << TradeAmount::TooLarge << qint64(0) << "100000000000000.00";
}

void TestPaySource::cents() {
    QFETCH(QString, text);
    QFETCH(qint64, typed);
    QFETCH(qint64, fromServer);
    QFETCH(QString, sent);
    QCOMPARE(TradeAmount::cents(text), typed);
    QCOMPARE(TradeAmount::centsOf(text), fromServer);
    QCOMPARE(TradeAmount::text(typed), sent);
}

// The hint column says whether the cash row must show its hint. The balance column is the text
// beside it, which is amount and freezing added together.
void TestPaySource::cashRowHint_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("freezing");
    QTest::addColumn<QString>("needpay");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<bool>("hint");
    QTest::newRow("short") << "100.50"
                           << "0"
                           << "200"
                           << "100.50" << true;
    QTest::newRow("covered") << "100.50"
                             << "0"
                             << "50"
                             << "100.50" << false;
    // 900 and 100 make 1,000.00, which covers 999.99, so no hint. Without the frozen part the 900
    // would fall short and the hint would show.
    QTest::newRow("frozen part counts") << "900"
                                        << "100"
                                        << "999.99"
                                        << "1,000.00" << false;
    // A need of 0 is covered by a balance of 0 in plain arithmetic, but an empty account must show
    // the hint all the same. The next row shows that a single cent is enough to remove it.
    QTest::newRow("nothing typed, empty account") << "0"
                                                  << "0"
                                                  << "0"
                                                  << "0.00" << true;
    QTest::newRow("nothing typed") << "0.01"
                                   << ""
                                   << "0"
                                   << "0.01" << false;
}

void TestPaySource::cashRowHint() {
    QFETCH(QString, amount);
    QFETCH(QString, freezing);
    QFETCH(QString, needpay);
    QFETCH(QString, balance);
    QFETCH(bool, hint);
    PaySelectView chooser;
    chooser.resize(375, 667);
    chooser.setUserAsset(asset(amount, freezing, needpay));
    chooser.show();
    // Row 0 of section 0 is the cash balance and row 1 the bank card. They are different cell
    // classes, hence the two casts.
    auto *cash = qobject_cast<PaySelectTableViewCell *>(chooser.tableView()->cellForRow({0, 0}));
    QVERIFY(cash);
    QCOMPARE(cash->blanceLB()->text(), balance);
    // isHidden() tells whether the label itself was hidden, whatever the state of the widgets
    // around it.
    QCOMPARE(!cash->hintLB()->isHidden(), hint);
    auto *card = qobject_cast<PaySelectTableViewCell1_x *>(chooser.tableView()->cellForRow({0, 1}));
    QCOMPARE(seenText(card->backNameLB()->text()), QString("澄岚银行 (4567)"));
}

void TestPaySource::pickReportsRowAndCloses() {
    Window window;
    auto *screen = new FullScreenViewController;
    window.setRootViewController(new NavigationController(screen));
    window.makeKeyAndVisible();
    auto *chooser = new PaySelectView(screen);
    QList<int> picked;
    // The callback writes to a local list by reference, so the chooser must not report after this
    // function ends. The delete at the bottom sees to that.
    chooser->setDismissProcessWithIndexPath([&](int status, const IndexPath &indexPath) {
        QCOMPARE(status, 2);
        picked.append(indexPath.row);
    });
    chooser->setUserAsset(asset("100", "0", "50"));
    chooser->showOver(screen);
    QVERIFY(window.overlays().contains(chooser));
    renderToPng(&window, "pay-source-chooser");
    chooser->tableView()->selectRow({0, 0});
    QCOMPARE(picked, QList<int>{0});
    QVERIFY(!window.overlays().contains(chooser));

    // The same chooser is shown a second time: a pick takes it off the window but does not destroy
    // it, and its callback stays set. The list therefore grows from {0} to {0, 1}.
    chooser->showOver(screen);
    chooser->tableView()->selectRow({0, 1});
    QCOMPARE(picked, QList<int>({0, 1}));
    delete chooser;
}

void TestPaySource::reloadsMakeNoNewHeader() {
    Window window;
    auto *screen = new FullScreenViewController;
    window.setRootViewController(new NavigationController(screen));
    window.makeKeyAndVisible();
    auto *chooser = new PaySelectView(screen);
    chooser->setUserAsset(asset("100", "0", "50"));
    chooser->showOver(screen);
    // Counts the widgets that reloading the table adds. Anything above 0 would mean that a header
    // or cell is built anew and the old one kept.
    QCOMPARE(widgetsAddedByReloads(chooser), 0);
    delete chooser;
}

void TestPaySource::closeButtonKeepsChoice() {
    Window window;
    auto *screen = new FullScreenViewController;
    window.setRootViewController(new NavigationController(screen));
    window.makeKeyAndVisible();
    // Declared after the window, so it is destroyed before it. It has no parent and needs no
    // delete.
    PaySelectView chooser;
    int calls = 0;
    chooser.setDismissProcessWithIndexPath([&](int, const IndexPath &) { ++calls; });
    chooser.showOver(screen);
    auto *header = chooser.tableView()->findChild<PaySelectHeader *>();
    QVERIFY(header);
    header->closeButton()->click();
    // Closing by the header's button must leave the callback alone, since a call would be taken
    // for a pick.
    QCOMPARE(calls, 0);
    QVERIFY(!window.overlays().contains(&chooser));
}

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included after it;
// without that its meta-object would be undefined at link time.
ORBELUNE_TEST_MAIN(TestPaySource)
#include "tst_paysource.moc"
