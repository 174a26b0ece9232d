/*
 * Runs the resend wait on a get-code button: start creates a repeating timer, updateTime counts
 * down and greys the button, and stop resets everything for the next start.
 */
#include "account/common/SmsCountdown.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Timer.h"

namespace {
const QString GetCodeTitle = QStringLiteral("获取验证码");
}

SmsCountdown::SmsCountdown(Button *button, QWidget *codeField, std::function<void(Button *)> restoreStyle,
                           QObject *owner)
    : QObject(owner)
    , m_button(button)
    , m_codeField(codeField)
    , m_restoreStyle(std::move(restoreStyle)) {}

void SmsCountdown::start() {
    // Moved while the button is still enabled, since a disabled button cannot keep the focus.
    if (m_button && m_button->hasFocus() && m_codeField)
        m_codeField->setFocus(Qt::OtherFocusReason);
    // A start during a running countdown leaves its timer and count alone.
    if (!m_timer)
        m_timer = Timer::scheduled(1000, this, [this] { updateTime(); });
}

void SmsCountdown::stop() {
    if (m_timer)
        m_timer->invalidate();
    m_timer = nullptr;
    m_count = Seconds;
    if (!m_button)
        return;
    m_restoreStyle(m_button);
    m_button->setEnabled(true);
    m_button->setText(GetCodeTitle);
}

void SmsCountdown::updateTime() {
    // The first tick shows 59 and the sixtieth shows 0; the next one finds the count spent and
    // stops.
    if (m_count < 1) {
        stop();
        return;
    }
    --m_count;
    if (!m_button)
        return;
    // Only the first tick finds the button enabled, so the grey look is applied once.
    if (m_button->isEnabled()) {
        m_button->setBorder(m_button->borderWidth(), Utils::getHexColor(QStringLiteral("cccccc")));
        m_button->setEnabled(false);
        m_button->setTitleColor(Utils::getHexColor(QStringLiteral("999999")), Button::Disabled);
        m_button->setTitleColor(Utils::getHexColor(QStringLiteral("999999")), Button::Normal);
    }
    m_button->setText(QStringLiteral("再次获取(%1)").arg(m_count));
}
