#include "platform/Prompt.h"

#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/Window.h"

namespace {
QList<QPointer<Prompt>> &onScreen() {
    static QList<QPointer<Prompt>> prompts;
    return prompts;
}
} // namespace

Prompt::Prompt(const QString &title, const QString &message, QObject *delegate)
    : m_title(title)
    , m_message(message)
    , m_delegate(delegate) {}

Prompt::~Prompt() {
    delete m_overlay;
}

void Prompt::setButtons(const QStringList &titles, int cancelIndex) {
    m_buttons = titles;
    m_cancelIndex = cancelIndex;
}

void Prompt::show() {
    if (m_overlay)
        return;
    m_overlay = buildOverlay();
    if (Window *window = Window::keyWindow())
        window->addOverlay(m_overlay);
    else
        m_overlay->show();
    if (m_cancelIndex >= 0)
        DesktopKeys::setBackHandler(m_overlay, [this] { clickButtonAtIndex(m_cancelIndex); });
    onScreen().removeAll(nullptr);
    onScreen().append(this);
}

void Prompt::clickButtonAtIndex(int index) {
    if (!m_overlay || index < 0 || index >= m_buttons.size())
        return;
    m_overlay->hide();
    m_overlay->deleteLater();
    m_overlay = nullptr;
    onScreen().removeAll(this);
    deliver(index);
    if (m_callback)
        m_callback(index);
    Q_EMIT clicked(index);
    deleteLater();
}

QList<Prompt *> Prompt::visiblePrompts() {
    QList<Prompt *> list;
    for (const auto &prompt : onScreen()) {
        if (prompt && prompt->isVisible())
            list.append(prompt);
    }
    return list;
}

QWidget *Prompt::makeButton(int index, QWidget *parent) {
    auto *button = new Button(m_buttons.at(index), parent);
    button->setTag(index);
    connect(button, &Button::clicked, this, [this, index] { clickButtonAtIndex(index); });
    return button;
}
