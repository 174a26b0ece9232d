#pragma once

#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

// Each character as a keystroke of its own that carries its text, as a keyboard sends it; unlike QTest::keyClicks,
// also a character outside Latin-1, such as the full-width point of a Chinese keyboard.
inline void typeKeys(QWidget *field, const QString &keys) {
    for (const QChar key : keys)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(key), Qt::NoModifier);
}

// Text an input method hands over at once, as one keystroke.
inline void commitText(QWidget *field, const QString &text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}
