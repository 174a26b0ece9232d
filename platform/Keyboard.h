#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Stands in for the phone's on-screen keyboard. It comes up when a text input takes the focus and goes away when
// no input has it, posting WillShowNotification and WillHideNotification through the NotificationCenter with its
// height ("height") and frames ("beginFrame", "endFrame", QRect in window coordinates). It draws nothing itself; an
// input may carry an accessory view, shown along the keyboard's top edge while that input has the focus.
class Keyboard : public QObject {
    Q_OBJECT
public:
    static const QString WillShowNotification;
    static const QString WillHideNotification;
    static constexpr int DefaultHeight = 216;

    using Observer = std::function<void(bool shown, const QRect &beginFrame, const QRect &endFrame)>;

    static Keyboard *shared();
    static bool isTextInput(const QWidget *widget);
    // Hears the keyboard come up and go away while `receiver` lives (the keyboard starts reporting now).
    static void observe(QObject *receiver, Observer observer);

    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    bool isVisible() const { return !m_input.isNull(); }
    QWidget *activeInput() const { return m_input; }

    // The view that sits on top of the keyboard while `input` has the focus; nullptr removes it.
    void setInputAccessoryView(QWidget *input, QWidget *accessory);
    QWidget *inputAccessoryView(QWidget *input) const;

private:
    Keyboard();
    void focusChanged(QWidget *now);
    void placeAccessory(QWidget *input);

    int m_height = DefaultHeight;
    QPointer<QWidget> m_input;
    QHash<QWidget *, QPointer<QWidget>> m_accessories;
};
