/*
 * Tests how a six-digit trade password is entered, from a single key up to the panel shown over a
 * screen. A key click goes from the keypad to the box attached to it, and the tests read the
 * digits back from the box. The early tests join a keypad and a box by hand; the later ones let a
 * sheet do so inside a real window, where sliding, focus and computer keys can be checked. Tests
 * that depend on keyboard focus must activate that window first.
 */
#include "core/screens/FullScreenViewController.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/Sound.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Clicks the keypad's own buttons, so digits take the same path as a tap. Each character has to be
// the title of a key, since the key found is used unchecked.
void type(ZCTradeKeyboard *keyboard, const QString &keys) {
    for (QChar key : keys)
        keyboard->keyTitled(QString(key))->click();
}

// A screen on a phone window, to host the keypad.
struct Host {
    // Tests declare the host before the sheet, so the sheet is destroyed first, while the screen
    // it was given still exists.
    Host() {
        screen = new FullScreenViewController;
        window.setRootViewController(new NavigationController(screen));
        window.makeKeyAndVisible();
    }
    // Keys go to the active window alone.
    bool activate() {
        // Activation is a request to the window system and may be refused or come late, so callers
        // must check the result before relying on focus.
        window.activateWindow();
        return windowActive(&window);
    }
    Window window;
    FullScreenViewController *screen;
};

} // namespace

class TestTradePassword : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareScreenTests(); }

    void keypadKeysInTelephoneOrder();
    void boxKeepsAtMostSixDigits();
    void deleteAndHide();
    void everyKeyClicksOnPress();
    void eachKeypadTypesOnlyIntoItsOwnBox();
    void panelStartsEmptyEachTime();
    void panelKeypadSlides();
    void inScreenBoxKeepsDigitsAcrossFooters();
    void textFieldFocusHidesKeypad();
    void computerKeysTapTheKeypad();
    void boxReadsAsDotsToAScreenReader();
    void panelKeepsTheKeysWhileItShows();
};

void TestTradePassword::keypadKeysInTelephoneOrder() {
    // Built twice, so that a key order that holds for the first keypad alone would fail.
    for (int build = 0; build < 2; ++build) {
        ZCTradeKeyboard keyboard;
        keyboard.resize(375, 300);
        keyboard.show();
        QStringList titles;
        for (Button *key : keyboard.findChildren<Button *>())
            titles.append(key->text());
        QCOMPARE(titles, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "隐藏", "0", "删除"}));
        // Ten of the twelve keys are digits; the hide and delete keys are not counted among them.
        QCOMPARE(keyboard.numBtns().size(), 10);
        // Keys of 117 × 54 in three columns with gaps of W/64.
        QCOMPARE(keyboard.keyTitled("1")->geometry(), QRect(6, 6, 117, 54));
        // Third column, fourth row. A gap is 375/64, about 5.86: three gaps and two widths of 117
        // give 251.6, so 252; four gaps and three heights of 54 give 185.4, so 185. Rounding the
        // gap to 6 before adding would give 186.
        QCOMPARE(keyboard.keyTitled("删除")->geometry().topLeft(), QPoint(252, 185));
    }
}

void TestTradePassword::boxKeepsAtMostSixDigits() {
    ZCTradeKeyboard keyboard;
    ZCTradeInputView box;
    box.attachKeyboard(&keyboard);
    QCOMPARE(box.getPassword(), QString());
    type(&keyboard, "123");
    QCOMPARE(box.getPassword(), QString("123"));
    // Three digits are in already, so 4, 5 and 6 fill the box and 7 is dropped.
    type(&keyboard, "4567");
    QCOMPARE(box.getPassword(), QString("123456"));
    QCOMPARE(box.nums().size(), 6);
    box.clear();
    QCOMPARE(box.getPassword(), QString());
}

void TestTradePassword::deleteAndHide() {
    ZCTradeKeyboard keyboard;
    ZCTradeInputView box;
    box.attachKeyboard(&keyboard);
    // Deleting from an empty box must leave it empty.
    keyboard.deleteBtn()->click();
    QCOMPARE(box.nums().size(), 0);
    type(&keyboard, "90");
    keyboard.deleteBtn()->click();
    QCOMPARE(box.getPassword(), QString("9"));
    // The hide key is reported through okBtnClick and must leave the digits alone.
    QSignalSpy hidden(&keyboard, &ZCTradeKeyboard::okBtnClick);
    keyboard.okBtn()->click();
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(box.getPassword(), QString("9"));
}

void TestTradePassword::everyKeyClicksOnPress() {
    ZCTradeKeyboard keyboard;
    ZCTradeInputView box;
    box.attachKeyboard(&keyboard);
    // The count is shared by the whole program, so the test compares the difference and not the
    // total.
    const int before = Sound::playedCount();
    type(&keyboard, "1234567");
    keyboard.deleteBtn()->click();
    // Seven digits and one delete. The seventh digit does not fit in the box, yet its key still
    // clicks.
    QCOMPARE(Sound::playedCount() - before, 8);
}

void TestTradePassword::eachKeypadTypesOnlyIntoItsOwnBox() {
    ZCTradeKeyboard first;
    ZCTradeKeyboard second;
    ZCTradeInputView mine;
    ZCTradeInputView other;
    mine.attachKeyboard(&first);
    other.attachKeyboard(&second);
    type(&first, "135");
    QCOMPARE(mine.getPassword(), QString("135"));
    QCOMPARE(other.getPassword(), QString());

    // A box moved to another keypad leaves the first one behind.
    mine.attachKeyboard(&second);
    // The 7 must reach neither box, as the first keypad has none left. The 9 reaches both, since
    // they now share the second keypad: 135 becomes 1359, and the empty box holds 9.
    type(&first, "7");
    type(&second, "9");
    QCOMPARE(mine.getPassword(), QString("1359"));
    QCOMPARE(other.getPassword(), QString("9"));
}

void TestTradePassword::panelStartsEmptyEachTime() {
    Host host;
    TradePasswordSheet sheet(host.screen, true);
    PasswordView *panel = sheet.showPasswordView(host.screen);
    QVERIFY(panel->isVisible());
    QVERIFY(sheet.isKeyboardShow());
    type(sheet.keyboard(), "1357");
    QCOMPARE(sheet.inputView()->getPassword(), QString("1357"));
    renderToPng(&host.window, "trade-password-panel");

    // The guarded pointer turns null when the box is destroyed, which shows that hiding the panel
    // discards the box with its digits. The wait allows for a deletion that happens later in the
    // event loop.
    QPointer<ZCTradeInputView> firstBox = sheet.inputView();
    sheet.hidePasswordView();
    QVERIFY(!sheet.isKeyboardShow());
    WAIT_VERIFY(!firstBox);
    sheet.showPasswordView(host.screen);
    QCOMPARE(sheet.inputView()->getPassword(), QString());
}

void TestTradePassword::panelKeypadSlides() {
    Host host;
    TradePasswordSheet sheet(host.screen, true);
    const int bottom = host.screen->height();
    // At rest the keypad's top edge lies on the screen's bottom edge, just out of sight.
    QCOMPARE(sheet.keyboard()->y(), bottom);
    sheet.showPasswordView(host.screen);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge.
    QCOMPARE(sheet.keyboard()->geometry().bottom() + 1, bottom);
    type(sheet.keyboard(), "12");
    sheet.keyboard()->okBtn()->click();
    // Compared without waiting: the keypad must be at its final place when the click returns. The
    // panel stays up and keeps its two digits.
    QCOMPARE(sheet.keyboard()->y(), bottom);
    QVERIFY(sheet.passwordInputView()->isVisible());
    QCOMPARE(sheet.inputView()->getPassword(), QString("12"));
    // A tap on the box brings the keypad back for the rest of the digits.
    QTest::mouseClick(sheet.inputView()->parentWidget(), Qt::LeftButton);
    QVERIFY(sheet.isKeyboardShow());
    QCOMPARE(sheet.keyboard()->geometry().bottom() + 1, bottom);
    type(sheet.keyboard(), "3456");
    QCOMPARE(sheet.inputView()->getPassword(), QString("123456"));
}

void TestTradePassword::inScreenBoxKeepsDigitsAcrossFooters() {
    Host host;
    TradePasswordSheet sheet(host.screen, false);
    auto *footer = new QWidget(host.screen);
    footer->setGeometry(0, 100, 375, 300);
    footer->show();
    // The box sits in a container inside the footer, and it is the container that takes the tap
    // that raises the keypad.
    ZCTradeInputView *box = sheet.showInView(footer, 15, 40);
    QWidget *container = box->parentWidget();
    QTest::mouseClick(container, Qt::LeftButton);
    QVERIFY(sheet.isKeyboardShow());
    type(sheet.keyboard(), "2468");
    renderToPng(&host.window, "trade-password-in-screen");
    sheet.keyboard()->okBtn()->click();
    QVERIFY(!sheet.isKeyboardShow());

    auto *nextFooter = new QWidget(host.screen);
    nextFooter->setGeometry(0, 100, 375, 300);
    nextFooter->show();
    // The same box must be moved to the next footer, not a new one made, or the digits would be
    // lost.
    QCOMPARE(sheet.showInView(nextFooter, 15, 40), box);
    // Deleting a widget deletes its children, so the box survives this only because it has already
    // left the old footer.
    delete footer;
    QCOMPARE(box->getPassword(), QString("2468"));
    QTest::mouseClick(box->parentWidget(), Qt::LeftButton);
    QVERIFY(sheet.isKeyboardShow());
}

void TestTradePassword::textFieldFocusHidesKeypad() {
    Host host;
    auto *field = new QLineEdit(host.screen);
    field->show();
    TradePasswordSheet sheet(host.screen, true);
    sheet.showPasswordView(host.screen);
    QVERIFY(sheet.isKeyboardShow());
    // A field in an inactive window does not get the keyboard focus until the window becomes
    // active, hence the activation before and the wait after.
    host.window.activateWindow();
    field->setFocus();
    WAIT_VERIFY(!sheet.isKeyboardShow());
}

// The digits of the keyboard's row and number pad and Backspace are taps on the keypad's keys, click and all;
// other keys type nothing, and the box still takes six digits at most.
void TestTradePassword::computerKeysTapTheKeypad() {
    Host host;
    QVERIFY(host.activate());
    TradePasswordSheet sheet(host.screen, true);
    sheet.showPasswordView(host.screen);
    ZCTradeInputView *box = sheet.inputView();
    QCOMPARE(QApplication::focusWidget(), box);
    const int clicks = Sound::playedCount();
    QSignalSpy digits(sheet.keyboard(), &ZCTradeKeyboard::numBtnClick);
    // The letter and the space type nothing, leaving 12.
    QTest::keyClicks(box, "12a ");
    QTest::keyClick(box, Qt::Key_3, Qt::KeypadModifier);
    // With Ctrl held, a digit is not typed, so the box stays at 123 after the number pad's 3.
    QTest::keyClick(box, Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(box->getPassword(), QString("123"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->getPassword(), QString("12"));
    QTest::keyClicks(box, "34567");
    QCOMPARE(box->getPassword(), QString("123456"));
    // The digit keys tapped are 1, 2, 3, then 3, 4, 5, 6, 7, which makes eight, counting the 7
    // that the full box refuses. Backspace adds the ninth click sound but no digit.
    QCOMPARE(digits.size(), 8);
    QCOMPARE(Sound::playedCount() - clicks, 9);
    // The keys a screen reader lists are named by what they show.
    for (Button *key : sheet.keyboard()->findChildren<Button *>())
        QCOMPARE(QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name), key->text());
}

// A screen reader meets a password field whose text is a dot for each digit, never a digit.
void TestTradePassword::boxReadsAsDotsToAScreenReader() {
    ZCTradeKeyboard keyboard;
    ZCTradeInputView box;
    box.attachKeyboard(&keyboard);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QVERIFY(field->state().passwordEdit);
    QCOMPARE(field->text(QAccessible::Name), QString("请输入交易密码"));
    type(&keyboard, "1357");
    const QString dots(4, QChar(0x25cf));
    QCOMPARE(field->text(QAccessible::Value), dots);
    // The length has to match as well, since a screen reader may fetch the text by range through
    // this interface.
    QCOMPARE(field->textInterface()->characterCount(), 4);
    QCOMPARE(field->textInterface()->text(0, 4), dots);
    box.clear();
    QCOMPARE(field->text(QAccessible::Value), QString());
}

// The panel over a screen takes the keys from the screen under it: the focus goes to its box as it shows, Tab
// walks its box and buttons alone, Esc and Return tap its cancel and confirm, and the focus comes back as it goes.
void TestTradePassword::panelKeepsTheKeysWhileItShows() {
    Host host;
    QVERIFY(host.activate());
    auto *field = new QLineEdit(host.screen);
    field->show();
    // Holds the focus before the panel opens, so that its return can be checked at the end.
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    TradePasswordSheet sheet(host.screen, false);
    PasswordView *panel = sheet.showPasswordView(host.screen);
    QCOMPARE(QApplication::focusWidget(), sheet.inputView());
    QSet<QWidget *> reached;
    // Six Tabs go twice round the three stops. Had the focus slipped to the field below, the set
    // would hold it and the comparison would fail.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    QCOMPARE(reached, (QSet<QWidget *>{sheet.inputView(), panel->cancelButton(), panel->fireButton()}));

    // Spying on the buttons themselves shows that the keys act through them, so whatever is
    // connected to a tap also runs for Return and Esc.
    QSignalSpy confirmed(panel->fireButton(), &Button::clicked);
    QSignalSpy cancelled(panel->cancelButton(), &Button::clicked);
    QTest::keyClick(sheet.inputView(), Qt::Key_Return);
    QCOMPARE(confirmed.size(), 1);
    QTest::keyClick(sheet.inputView(), Qt::Key_Escape);
    QCOMPARE(cancelled.size(), 1);
    sheet.hidePasswordView();
    QCOMPARE(QApplication::focusWidget(), field);
}

ORBELUNE_TEST_MAIN(TestTradePassword)
#include "tst_tradepassword.moc"
