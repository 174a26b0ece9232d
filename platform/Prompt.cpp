/*
 * Runs a prompt from its overlay to its answer. show() has the subclass build the overlay and lays
 * it over the key window, or shows it alone when there is none. Buttons, the back handler and
 * direct callers meet in clickButtonAtIndex(), which closes the overlay, reports the index and
 * schedules the prompt's deletion. m_overlay doubles as the on-screen flag, which blocks a second
 * show() and a second answer.
 */
#include "platform/Prompt.h"

#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FocusLanding.h"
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

int Prompt::defaultButtonIndex() const {
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (i != m_cancelIndex)
            return i;
    }
    return m_cancelIndex;
}

QString Prompt::question() const {
    QStringList said{m_title, m_message};
    // A null QString equals an empty one, so a blank title or message leaves no stray comma.
    said.removeAll(QString());
    return (said.isEmpty() ? m_buttons : said).join(QStringLiteral(", "));
}

void Prompt::show() {
    if (m_overlay)
        return;
    // setButtons() must have run by now: makeButton() reads the titles, and picks out
    // m_defaultButton as the subclass builds.
    m_overlay = buildOverlay();
    // Named before it shows: a screen reader says the name as it shows.
    m_overlay->setAccessibleName(question());
    if (m_defaultButton)
        FocusLanding::setLanding(m_overlay, m_defaultButton);
    if (Window *window = Window::keyWindow())
        window->addOverlay(m_overlay);
    else
        m_overlay->show();
    if (m_cancelIndex >= 0)
        DesktopKeys::setBackHandler(m_overlay, [this] { clickButtonAtIndex(m_cancelIndex); });
    // Prompts destroyed without an answer leave null entries, dropped here.
    onScreen().removeAll(nullptr);
    onScreen().append(this);
}

void Prompt::clickButtonAtIndex(int index) {
    if (!m_overlay || index < 0 || index >= m_buttons.size())
        return;
    m_overlay->hide();
    m_overlay->deleteLater();
    // deleteLater() leaves the overlay alive for now, so the pointer is cleared by hand before the
    // reports; an answer given from inside one of them is then ignored.
    m_overlay = nullptr;
    onScreen().removeAll(this);
    deliver(index);
    if (m_callback)
        m_callback(index);
    Q_EMIT clicked(index);
    // Deferred because a button's click may still be on the stack; the prompt must therefore be
    // allocated with new.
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
    if (index == defaultButtonIndex())
        m_defaultButton = button;
    connect(button, &Button::clicked, this, [this, index] { clickButtonAtIndex(index); });
    return button;
}
