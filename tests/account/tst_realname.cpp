/*
 * Tests the real-name form, the bank picker it opens and the page that shows verified details.
 * Each test starts signed in as the unverified account 20002, shows the form as a modal screen or
 * pushes it, fills it by setting text and pressing keys, and looks at widgets, server requests and
 * the fixture's reports. Those reports carry the outcome of the whole flow: 0 when the binding is
 * done and 2 when the user leaves. The bank list comes from the server, so the picker exists only
 * some time after the form does and has to be waited for.
 */
#include "AccountTesting.h"

#include "account/realname/AuthMeViewController.h"
#include "account/realname/AuthorFooterView.h"
#include "account/realname/AuthorInfoCell.h"
#include "account/realname/AuthorInfoViewController.h"
#include "account/realname/AuthorStyleTwoCell.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/api/AccountApi.h"
#include "core/session/BuyGate.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/PickerView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>

// The long tests are only declared here and defined below the class. The helpers are private but
// not slots, so Qt Test does not run them as tests.
class TestRealName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AccountScreenFixture>(); }
    void init() {
        m_fixture->reset();
        m_fixture->signInSeeded("20002");
    }
    void cleanup() { m_fixture->close(); }

    void formRulesAndHandOver();
    void nextNeedsABank();
    void untouchedPickerChoosesNothing();
    void pickerShowsTheChosenBank();
    void bankByKeyboard_data();
    void bankByKeyboard();
    void phoneFieldCapAllowsDeletion();
    void bankListTwiceListsEachBankOnce();
    void leavingTheFormReportsCancelled();
    void pushedFormReturnsToOpener();
    void detailsPageMasksNumbers();

private:
    AuthMeViewController *presentForm() {
        // The style is set before the form is shown. The form is wrapped in a navigation
        // controller of its own, yet the fixture's presented() gives back the form itself, as
        // later checks rely on.
        auto *form = qobject_cast<AuthMeViewController *>(m_fixture->create("AuthMeViewController"));
        form->setAuthorStyle("step1");
        m_fixture->nav->presentViewController(new NavigationController(form), false);
        return form;
    }
    // Gives the form valid values in every text field but picks no bank. The numbers are typed key
    // by key, so limits and edit handlers act on them; the phone field is cleared first because
    // the form may have filled it from the user.
    static void fill(AuthMeViewController *form) {
        form->nameInput()->setText("林小岚");
        QTest::keyClicks(form->idCardInput(), "330106199202023456");
        QTest::keyClicks(form->cardNoInput(), "6217000020002345678");
        form->phoneInput()->clear();
        QTest::keyClicks(form->phoneInput(), "13800138001");
    }
    // Rows count from 0, so row 1 is the second bank, 星河商业银行. Selecting the row changes only the
    // picker; the click on its done button is what hands the bank to the form.
    static void chooseBank(AuthMeViewController *form, int row) {
        WAIT_VERIFY(form->pickview());
        form->bankCell()->tapped();
        QVERIFY(form->pickview()->isShowing());
        form->pickview()->selectRow(row);
        form->pickview()->doneButton()->click();
    }

    std::unique_ptr<AccountScreenFixture> m_fixture;
};

void TestRealName::formRulesAndHandOver() {
    // Set before the form is made, as the form copies the number into its phone field when it
    // opens.
    User::shareInstance()->phone = "13800138001";
    AuthMeViewController *form = presentForm();
    QCOMPARE(form->navigationItem()->title(), QString("实名认证"));
    QCOMPARE(form->phoneInput()->text(), QString("13800138001"));
    QVERIFY(!form->rightBtn()->isEnabled());
    WAIT_COMPARE(m_fixture->requests("Bank/GetAllBankList").size(), 1);
    QCOMPARE(m_fixture->requests("Bank/GetAllBankList").first().params, (QMap<QString, QString>{}));
    QCOMPARE(m_fixture->requests("Bank/GetAllBankList").first().method, QString("GET"));

    fill(form);
    // The button is enabled without a bank, since the agreement starts out ticked: the next click
    // on it unticks it and disables the button again.
    QVERIFY(form->rightBtn()->isEnabled());
    // One rule at every moment: the agreement counts for typing and for the tick alike.
    form->footerView()->agreeButton()->click();
    QVERIFY(!form->rightBtn()->isEnabled());
    QTest::keyClick(form->nameInput(), Qt::Key_A);
    QVERIFY(!form->rightBtn()->isEnabled());
    form->footerView()->agreeButton()->click();
    QVERIFY(form->rightBtn()->isEnabled());
    // Takes back the letter typed two steps earlier, so that the name handed over below is exactly
    // the one filled in.
    QTest::keyClick(form->nameInput(), Qt::Key_Backspace);

    chooseBank(form, 1);
    QCOMPARE(form->bankCell()->valueLabel()->text(), QString("星河商业银行"));
    QCOMPARE(form->footerView()->bankLimit()->text(), QString("20,000.00元"));
    QVERIFY(!form->pickview()->isShowing());
    renderToPng(m_fixture->window.get(), "realname-form");

    form->rightBtn()->click();
    auto *next = qobject_cast<FullScreenViewController *>(m_fixture->presented());
    QCOMPARE(AccountScreenFixture::screenName(next), QString("SetDealPwdViewController"));
    const auto model = next->passValue().value<AuthorModel>();
    QCOMPARE(model.name, QString("林小岚"));
    QCOMPARE(model.cardId, QString("330106199202023456"));
    QCOMPARE(model.cardno, QString("6217000020002345678"));
    QCOMPARE(model.phone, QString("13800138001"));
    QCOMPARE(model.bank.bank_id, QString("102"));
    QVERIFY(next->dismissProcess());

    // Back from the binding screen the road goes on; the binding done ends it with 0, once.
    next->dismissProcess()(2);
    QVERIFY(m_fixture->reports.isEmpty());
    next->dismissProcess()(0);
    next->dismissProcess()(0);
    QCOMPARE(m_fixture->reports, QList<int>{0});
}

// The missing bank is caught on the tap and not by disabling the button, so the user gets a toast
// that says what is wanted and stays on the form.
void TestRealName::nextNeedsABank() {
    AuthMeViewController *form = presentForm();
    fill(form);
    form->rightBtn()->click();
    QCOMPARE(Toast::history(), QStringList{"请选择银行"});
    QCOMPARE(m_fixture->presented(), form);
}

// Nothing is chosen until a bank is: the picker opens with no row looking chosen, and its "完成" then chooses none.
void TestRealName::untouchedPickerChoosesNothing() {
    AuthMeViewController *form = presentForm();
    fill(form);
    WAIT_VERIFY(form->pickview());
    form->bankCell()->tapped();
    QVERIFY(form->pickview()->isShowing());
    QCOMPARE(form->pickview()->selectedRow(), -1);
    renderToPng(m_fixture->window.get(), "realname-untouched-picker");
    form->pickview()->doneButton()->click();
    QVERIFY(!form->pickview()->isShowing());
    // The label still shows its placeholder and the limit stays hidden, so confirming an empty
    // choice leaves the form as it was.
    QCOMPARE(form->bankCell()->valueLabel()->text(), QString("银行"));
    QVERIFY(form->footerView()->bankLimit()->isHidden());
    form->rightBtn()->click();
    QCOMPARE(Toast::history(), QStringList{"请选择银行"});
    QCOMPARE(m_fixture->presented(), form);
}

// The picker shows the bank the form holds: a row tapped and left without "完成" is not the bank.
void TestRealName::pickerShowsTheChosenBank() {
    AuthMeViewController *form = presentForm();
    chooseBank(form, 1);
    form->bankCell()->tapped();
    QCOMPARE(form->pickview()->selectedRow(), 1);
    // Moves the picker to row 3 without confirming. After it is dismissed the form must still hold
    // bank 102, and on reopening the picker must go back to row 1.
    form->pickview()->selectRow(3);
    // A tap beside the picker, on the form above it.
    QTest::mouseClick(form->pickview(), Qt::LeftButton, {}, QPoint(10, 100));
    QVERIFY(!form->pickview()->isShowing());
    QCOMPARE(form->authorModel().bank.bank_id, QString("102"));
    form->bankCell()->tapped();
    QCOMPARE(form->pickview()->selectedRow(), 1);
    QCOMPARE(form->bankCell()->valueLabel()->text(), QString("星河商业银行"));
}

void TestRealName::bankByKeyboard_data() {
    QTest::addColumn<int>("opener");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");
    // The picker opens with row -1, so the first Down lands on row 0, 澄岚银行, and a second on row 1,
    // 星河商业银行. Space works on the done button reached by Tab, while Return confirms from the list
    // itself. Escape drops the row, and the placeholder stays.
    QTest::newRow("Space, an arrow and 完成")
        << int(Qt::Key_Space) << QList<int>{Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space} << "澄岚银行";
    QTest::newRow("Return, arrows and Return")
        << int(Qt::Key_Return) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "星河商业银行";
    QTest::newRow("Esc leaves it unchosen") << int(Qt::Key_Space) << QList<int>{Qt::Key_Down, Qt::Key_Escape} << "银行";
}

// The bank's row lies in the Tab order where it shows; the picker it opens takes the keyboard, its list by the
// arrows and its "完成" by Tab, and gives the keyboard back to the row as it goes.
void TestRealName::bankByKeyboard() {
    QFETCH(int, opener);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    // Keyboard focus exists only in the active window, so without this the focus checks below
    // would fail whatever the form did.
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    AuthMeViewController *form = presentForm();
    WAIT_VERIFY(form->pickview());
    WAIT_COMPARE(QApplication::focusWidget(), form->nameInput());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->idCardInput());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *bankRow = form->bankCell()->chooseButton();
    QCOMPARE(QApplication::focusWidget(), bankRow);
    // The name read out by a screen reader joins the row's title and its present value, so it has
    // to change once a bank is chosen, which is checked again at the end.
    QCOMPARE(QAccessible::queryAccessibleInterface(bankRow)->text(QAccessible::Name), QString("开户银行 银行"));
    QTest::keyClick(bankRow, Qt::Key(opener));
    QVERIFY(form->pickview()->isShowing());
    QCOMPARE(QApplication::focusWidget(), form->pickview()->list());
    QCOMPARE(form->pickview()->selectedRow(), -1);
    // Only the picker takes the keys while it shows: Tab goes round its list and its "完成".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->pickview()->doneButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->pickview()->list());
    // The focus widget is looked up afresh for each key, because a Tab among the keys moves it
    // from the list to the done button.
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!form->pickview()->isShowing());
    QCOMPARE(m_fixture->presented(), form);
    QCOMPARE(QApplication::focusWidget(), bankRow);
    QCOMPARE(form->bankCell()->valueLabel()->text(), chosen);
    QCOMPARE(QAccessible::queryAccessibleInterface(bankRow)->text(QAccessible::Name), "开户银行 " + chosen);
    // One more Tab goes on to the card number, so the row gave focus back at its own place in the
    // order and not at the start of the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->cardNoInput());
}

void TestRealName::phoneFieldCapAllowsDeletion() {
    AuthMeViewController *form = presentForm();
    QLineEdit *phone = form->phoneInput();
    phone->clear();
    // Twelve digits are typed and the first eleven stay; the 9 is dropped. Backspace must still
    // work on the full field and leave ten, so the cap may hold back added text but not editing
    // keys.
    QTest::keyClicks(phone, "138001380019");
    QCOMPARE(phone->text(), QString("13800138001"));
    QTest::keyClick(phone, Qt::Key_Backspace);
    QCOMPARE(phone->text(), QString("1380013800"));
}

void TestRealName::bankListTwiceListsEachBankOnce() {
    AuthMeViewController *form = presentForm();
    WAIT_VERIFY(form->pickview());
    // Counted once the form's own request is answered: the cached list makes the picker before the fresh one comes.
    WAIT_VERIFY(answered(*m_fixture->server, AccountApi::BankListPath));
    // The count so far may differ from run to run, so the extra request is measured against it.
    // The same four banks, asked for again, must stay four and in order, not become eight.
    const qsizetype asked = m_fixture->requests("Bank/GetAllBankList").size();
    DataCenter::datacenter()->requestServer(form->constructNetTask(AccountApi::bankList()));
    WAIT_COMPARE(m_fixture->requests("Bank/GetAllBankList").size(), asked + 1);
    WAIT_COMPARE(form->banks().size(), 4);
    QCOMPARE(form->pickview()->titles(), (QStringList{"澄岚银行", "星河商业银行", "青梧农商银行", "远帆储蓄银行"}));
}

void TestRealName::leavingTheFormReportsCancelled() {
    AuthMeViewController *form = presentForm();
    form->leftbtn()->click();
    WAIT_VERIFY(!m_fixture->nav->presentedViewController());
    QCOMPARE(m_fixture->reports, QList<int>{2});
    // Leaving early must not mark the user as verified, or the purchase gate would open.
    QVERIFY(!BuyGate::isRealNameAuthenticated(User::shareInstance()));
}

void TestRealName::pushedFormReturnsToOpener() {
    // Here the form is pushed and not presented, so its left button has to pop it from the stack.
    // The outcome is the same report, 2.
    auto *form = qobject_cast<AuthMeViewController *>(m_fixture->push("AuthMeViewController", {{"step", "0"}}));
    form->leftbtn()->click();
    WAIT_COMPARE(m_fixture->top(), m_fixture->home);
    QCOMPARE(m_fixture->reports, QList<int>{2});
}

void TestRealName::detailsPageMasksNumbers() {
    User *user = User::shareInstance();
    user->um_account_name = "林澄岚";
    user->id_card = "330106199001011234";
    user->bank_name = "澄岚银行";
    user->bank_card = "6217000010001234567";
    auto *page = qobject_cast<AuthorInfoViewController *>(m_fixture->push("AuthorInfoViewController"));
    QCOMPARE(page->navigationItem()->title(), QString("实名信息"));
    QCOMPARE(page->nameCell()->valueLabel()->text(), QString("林澄岚"));
    // Of the 18 characters the first ten and the last five remain, with seven stars between them:
    // 330106199001011234 gives 3301061990, the stars and 11234.
    QCOMPARE(page->idCardCell()->valueLabel()->text(), QString("3301061990*******11234"));
    QCOMPARE(page->cardCell()->bankNameLabel()->text(), QString("澄岚银行"));
    // As banks print it, from a whole number kept by an earlier version or from the world's printed one.
    QCOMPARE(page->cardCell()->bankCardNoLabel()->text(), QString("**** **** **** 4567"));
    renderToPng(m_fixture->window.get(), "realname-details");
    user->bank_card = "**** **** **** 4567";
    // Each new set of values is checked on a page pushed afresh, after the one before it has been
    // popped, so the labels are built from the changed user.
    m_fixture->nav->popViewController(false);
    page = qobject_cast<AuthorInfoViewController *>(m_fixture->push("AuthorInfoViewController"));
    QCOMPARE(page->cardCell()->bankCardNoLabel()->text(), QString("**** **** **** 4567"));
    // The identity number as the world sends it shows as the whole one did, not masked again.
    user->id_card = "3301061990*******11234";
    m_fixture->nav->popViewController(false);
    page = qobject_cast<AuthorInfoViewController *>(m_fixture->push("AuthorInfoViewController"));
    QCOMPARE(page->idCardCell()->valueLabel()->text(), QString("3301061990*******11234"));

    user->bank_card.clear();
    user->bank_name.clear();
    m_fixture->nav->popViewController(false);
    page = qobject_cast<AuthorInfoViewController *>(m_fixture->push("AuthorInfoViewController"));
    // With no card number the label is empty; the row of stars must not appear with nothing behind
    // it.
    QCOMPARE(page->cardCell()->bankCardNoLabel()->text(), QString());
}

ORBELUNE_TEST_MAIN(TestRealName)
#include "tst_realname.moc"
