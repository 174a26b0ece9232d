/*
 * Drives the signed-out app with mouse and key events and checks where each way out of the sign-in
 * sheet ends. One fixture serves the whole run, launched before and closed after every data row. A
 * row names the tab to tap and the key to press, and the test waits for the sheet and its focus
 * before it acts.
 */
#include "AppShellFixture.h"

#include "platform/Button.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QApplication>
#include <QTest>

// Signed out, a tab that asks for the sign-in first opens it as a sheet over the tabs: its 关闭, and Esc or Alt+Left
// as they do what it does, take the user back to the home tab, signed out, with the sheet gone.
class tst_TabSignIn : public QObject {
    Q_OBJECT

    LoginViewController *signIn() const {
        // With nothing presented topPresented() is the shell itself, so the cast gives null and
        // callers can poll this while the sheet is still opening.
        auto *sheet = qobject_cast<NavigationController *>(m_app->shell()->topPresented());
        return sheet ? qobject_cast<LoginViewController *>(sheet->topViewController()) : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { m_app = std::make_unique<AppShellFixture>(); }
    void init() {
        m_app->launch(QString());
        // Qt reports no focus widget while none of its windows is active, and the test sends its
        // keys to that widget.
        m_app->window()->activateWindow();
        QVERIFY(windowActive(m_app->window()));
    }
    void cleanup() { m_app->close(); }

    void theSheetClosesByItsButtonAndByTheBackKeys_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Key 0 stands for no key: the test then clicks the close button.
        QTest::newRow("我的, 关闭") << 4 << 0 << Qt::KeyboardModifiers();
        QTest::newRow("我的, Esc") << 4 << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
        QTest::newRow("我的, Alt+Left") << 4 << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("自选, Esc") << 1 << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
        QTest::newRow("动态, Esc") << 3 << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    }

    void theSheetClosesByItsButtonAndByTheBackKeys() {
        QFETCH(int, tab);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QTest::mouseClick(m_app->shell()->tabBarItemButtonArr().at(tab), Qt::LeftButton);
        WAIT_VERIFY(signIn() && signIn()->isOnScreen());
        LoginViewController *sheet = signIn();
        // A key sent before the focus has moved into the sheet would go to the widget that had it
        // before.
        WAIT_COMPARE(QApplication::focusWidget(), sheet->PhoneInput());
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        else
            QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        WAIT_COMPARE(m_app->shell()->selectedIndex(), 0);
        WAIT_COMPARE(m_app->shell()->topPresented(), m_app->shell());
        QVERIFY(!MobileSession::shareInstance()->isLogin());
    }

private:
    std::unique_ptr<AppShellFixture> m_app;
};

ORBELUNE_TEST_MAIN(tst_TabSignIn)
#include "tst_tabsignin.moc"
