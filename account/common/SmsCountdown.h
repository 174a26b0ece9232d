#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class Button;
class QWidget;
#include "platform/Timer.h"

// The get-code button's resend countdown: a one-second timer counting from 60 that shows "再次获取(%d)" on the
// greyed button and gives back "获取验证码" when the count is spent or the countdown is stopped. It belongs to the
// screen, so its timer ends with it.
class SmsCountdown : public QObject {
    Q_OBJECT
public:
    static constexpr int Seconds = 60;

    // `restoreStyle` gives the button its look when it is usable again; `codeField` is where the code is typed.
    SmsCountdown(Button *button, QWidget *codeField, std::function<void(Button *)> restoreStyle, QObject *owner);

    // The focus on the button, as a key or a screen reader pressed it, goes on to the code field: the button goes
    // grey, and the code is the user's next step.
    void start();
    void stop();
    bool isRunning() const { return m_timer != nullptr; }
    int count() const { return m_count; }

private:
    void updateTime();

    QPointer<Button> m_button;
    QPointer<QWidget> m_codeField;
    std::function<void(Button *)> m_restoreStyle;
    QPointer<Timer> m_timer;
    int m_count = Seconds;
};
