/*
 * Turns the application's focus changes into notifications of a keyboard coming up and going away,
 * with the frames it would move between. focusChanged() works out which text input has the focus,
 * keeps it in m_input, moves the accessory views and posts. Reporting begins when shared() first
 * builds the object, which observe() sees to; the application object must exist by then, since the
 * constructor connects to it.
 */
#include "platform/Keyboard.h"

#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <QTextEdit>

const QString Keyboard::WillShowNotification = QStringLiteral("keyboardWillShow");
const QString Keyboard::WillHideNotification = QStringLiteral("keyboardWillHide");

Keyboard *Keyboard::shared() {
    static Keyboard *keyboard = new Keyboard;
    return keyboard;
}

void Keyboard::observe(QObject *receiver, Observer observer) {
    shared();
    NotificationCenter *center = NotificationCenter::defaultCenter();
    for (const bool shown : {true, false}) {
        // One observer serves both notifications; the flag captured with each registration tells
        // it which one came.
        center->addObserver(receiver, shown ? WillShowNotification : WillHideNotification,
                            [observer, shown](const Notification &note) {
                                observer(shown, note.userInfo.value(QStringLiteral("beginFrame")).toRect(),
                                         note.userInfo.value(QStringLiteral("endFrame")).toRect());
                            });
    }
}

Keyboard::Keyboard() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

// A null widget gives false, as qobject_cast passes null through. focusChanged() relies on this
// when the focus is gone or a widget has no parent.
bool Keyboard::isTextInput(const QWidget *widget) {
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

void Keyboard::setInputAccessoryView(QWidget *input, QWidget *accessory) {
    // The accessory on show must be hidden before its entry is replaced or removed, since nothing
    // would refer to it afterwards.
    if (QWidget *old = m_accessories.value(input); old && old != accessory && m_input == input)
        old->hide();
    if (!accessory) {
        m_accessories.remove(input);
        return;
    }
    // The keys are plain pointers, so an entry must go with its input: a later widget at the same
    // address would otherwise find an accessory that is not its own.
    if (!m_accessories.contains(input))
        connect(input, &QObject::destroyed, this, [this, input] { m_accessories.remove(input); });
    m_accessories.insert(input, accessory);
    if (m_input == input)
        placeAccessory(input);
}

QWidget *Keyboard::inputAccessoryView(QWidget *input) const {
    return m_accessories.value(input);
}

void Keyboard::focusChanged(QWidget *now) {
    // A text view's focus may sit on its viewport.
    QWidget *input = now;
    if (input && !isTextInput(input) && isTextInput(input->parentWidget()))
        input = input->parentWidget();
    if (!isTextInput(input))
        input = nullptr;
    // A move between a text view and its viewport resolves to the same input and posts nothing.
    if (input == m_input)
        return;
    QWidget *previous = m_input;
    const bool wasVisible = !m_input.isNull();
    if (previous) {
        if (QWidget *accessory = m_accessories.value(previous); accessory && previous != input)
            accessory->hide();
    }
    // Set before posting, so that an observer asking isVisible() or activeInput() gets the new
    // state.
    m_input = input;
    QWidget *window = input ? input->window() : previous ? previous->window() : nullptr;
    const int width = window ? window->width() : 0;
    const int bottom = window ? window->height() : 0;
    // In a window of 375 by 667 with a height of 216, up starts at y 451 and down at 667, just
    // below the window. A move from one input to another posts up as both frames, so observers see
    // no movement.
    const QRect up(0, bottom - m_height, width, m_height);
    const QRect down(0, bottom, width, m_height);
    if (input) {
        placeAccessory(input);
        NotificationCenter::defaultCenter()->post(WillShowNotification, input,
                                                  {{QStringLiteral("height"), m_height},
                                                   {QStringLiteral("beginFrame"), wasVisible ? up : down},
                                                   {QStringLiteral("endFrame"), up}});
    } else {
        NotificationCenter::defaultCenter()->post(WillHideNotification, previous,
                                                  {{QStringLiteral("height"), m_height},
                                                   {QStringLiteral("beginFrame"), up},
                                                   {QStringLiteral("endFrame"), down}});
    }
}

void Keyboard::placeAccessory(QWidget *input) {
    QWidget *accessory = m_accessories.value(input);
    if (!accessory)
        return;
    QWidget *window = input->window();
    // The window becomes the accessory's parent and so its owner. A change of parent hides a
    // widget, which is why show() follows.
    accessory->setParent(window);
    const int height = accessory->height();
    // The accessory keeps its own height and takes the window's width: 44 high, with the
    // keyboard's top at 451, it starts at 407.
    accessory->setGeometry(0, window->height() - m_height - height, window->width(), height);
    accessory->show();
    accessory->raise();
}
