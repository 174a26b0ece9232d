#include "platform/HyperlinkLabel.h"

#include <QKeyEvent>

#include <algorithm>
#include <numeric>

namespace {

QString escaped(const QString &text) {
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

} // namespace

HyperlinkLabel::HyperlinkLabel(QWidget *parent)
    : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setOpenExternalLinks(false);
    // The address travels by index, so nothing of it is read back out of the markup.
    connect(this, &QLabel::linkActivated, this, [this](const QString &index) {
        bool ok = false;
        const int i = index.toInt(&ok);
        if (ok && i >= 0 && i < m_links.size())
            Q_EMIT linkTapped(m_links.at(i).address);
    });
}

void HyperlinkLabel::setText(const QString &text, const QList<Link> &links, const QColor &linkColor) {
    m_plainText = text;
    m_links = links;
    QList<int> order(links.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&links](int a, int b) { return links[a].location < links[b].location; });
    QString html;
    qsizetype position = 0;
    m_shownLinks = 0;
    for (int i : order) {
        const Link &link = links.at(i);
        if (link.location < position || link.location + link.length > text.size())
            continue;
        ++m_shownLinks;
        html += escaped(text.mid(position, link.location - position));
        html += QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none;\">%3</a>")
                    .arg(i)
                    .arg(linkColor.name(), escaped(text.mid(link.location, link.length)));
        position = link.location + link.length;
    }
    html += escaped(text.mid(position));
    // Only a text with links is a stop of Tab.
    setTextInteractionFlags(m_shownLinks == 0 ? Qt::LinksAccessibleByMouse
                                              : Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QLabel::setText(html);
}

void HyperlinkLabel::focusInEvent(QFocusEvent *event) {
    QLabel::focusInEvent(event);
    // QLabel waits for a Tab inside it to put the keyboard on a link: it goes there as the keyboard lands.
    const Qt::FocusReason reason = event->reason();
    if (m_shownLinks == 0 || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
        return;
    for (int step = 0; step < (reason == Qt::BacktabFocusReason ? m_shownLinks : 1); ++step)
        QLabel::focusNextPrevChild(true);
}

void HyperlinkLabel::keyPressEvent(QKeyEvent *event) {
    // Space opens the link the keys are on, as Return does.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), event->isAutoRepeat());
        QLabel::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    QLabel::keyPressEvent(event);
}
