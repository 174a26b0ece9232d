/*
 * Moves the focus between a line edit, a text edit and a button in a real window and records every
 * keyboard notification in order, so that the tests can check both their number and their frames.
 * Each test gets a new window, but the keyboard and the notification centre are shared, so the
 * observer has to be added and removed around each test.
 */
#include "platform/Keyboard.h"
#include "platform/NotificationCenter.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

// The keyboard stand-in: it follows the focus of text inputs and says so with its height.
class tst_Keyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_window = std::make_unique<QWidget>();
        m_window->resize(Window::Width, Window::Height);
        m_field = new QLineEdit(m_window.get());
        m_text = new QTextEdit(m_window.get());
        m_text->move(0, 100);
        m_button = new QPushButton(m_window.get());
        m_button->move(0, 300);
        m_window->show();
        m_window->activateWindow();
        // Qt hands the focus only to widgets of the active window; without this the focus changes
        // would not take place.
        QVERIFY(windowActive(m_window.get()));
        // The window gives the focus to its first input when it opens; start from the button.
        m_button->setFocus();
        m_notes.clear();
        // Observed only after the button has the focus, so the first note recorded is one the test
        // caused.
        Keyboard::observe(this, [this](bool shown, const QRect &beginFrame, const QRect &endFrame) {
            m_notes.append({shown, beginFrame, endFrame});
        });
    }

    void cleanup() {
        // Removed before the window goes, so its destruction records nothing, and so the next init
        // does not leave two observers noting each change twice.
        NotificationCenter::defaultCenter()->removeObserver(this);
        m_window.reset();
    }

    void showsForInputsAndHidesWhenNoneHasFocus() {
        m_field->setFocus();
        QCOMPARE(m_notes.size(), 1);
        QVERIFY(m_notes.at(0).shown);
        QCOMPARE(m_notes.at(0).end,
                 QRect(0, Window::Height - Keyboard::DefaultHeight, Window::Width, Keyboard::DefaultHeight));
        // The keyboard starts just below the window's bottom edge and rises by its own height.
        QCOMPARE(m_notes.at(0).begin.top(), Window::Height);
        QVERIFY(Keyboard::shared()->isVisible());

        // Moving to another input keeps the keyboard up; it says so again for the new input.
        m_text->setFocus();
        QCOMPARE(m_notes.size(), 2);
        QVERIFY(m_notes.at(1).shown);
        // Already up, it does not move: both frames are the same.
        QCOMPARE(m_notes.at(1).begin, m_notes.at(1).end);
        QCOMPARE(Keyboard::shared()->activeInput(), m_text);

        m_button->setFocus();
        QCOMPARE(m_notes.size(), 3);
        QVERIFY(!m_notes.at(2).shown);
        QVERIFY(!Keyboard::shared()->isVisible());

        // A read-only field takes the focus without calling the keyboard, so the count stays at 3.
        m_field->setReadOnly(true);
        m_field->setFocus();
        QCOMPARE(m_notes.size(), 3);
    }

    void accessoryRidesOnTheKeyboardOfItsInputOnly() {
        // Made without a parent; the keyboard puts it into the window of its input, as checked
        // below.
        auto *accessory = new QWidget;
        accessory->resize(Window::Width, 40);
        Keyboard::shared()->setInputAccessoryView(m_text, accessory);
        m_text->setFocus();
        QCOMPARE(accessory->parentWidget(), m_window.get());
        QVERIFY(accessory->isVisible());
        // Its bottom edge meets the keyboard's top, 40 being its own height.
        QCOMPARE(accessory->geometry(), QRect(0, Window::Height - Keyboard::DefaultHeight - 40, Window::Width, 40));
        m_field->setFocus();
        QVERIFY(!accessory->isVisible());
        m_text->setFocus();
        QVERIFY(accessory->isVisible());
        // The text edit still has the focus here, so taking the accessory off must hide it at
        // once.
        Keyboard::shared()->setInputAccessoryView(m_text, nullptr);
        QVERIFY(!accessory->isVisible());
    }

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_field = nullptr;
    QTextEdit *m_text = nullptr;
    QPushButton *m_button = nullptr;
    struct Note {
        bool shown;
        QRect begin;
        QRect end;
    };
    QList<Note> m_notes;
};

ORBELUNE_TEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
