#include "platform/HyperlinkLabel.h"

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
    for (int i : order) {
        const Link &link = links.at(i);
        if (link.location < position || link.location + link.length > text.size())
            continue;
        html += escaped(text.mid(position, link.location - position));
        html += QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none;\">%3</a>")
                    .arg(i)
                    .arg(linkColor.name(), escaped(text.mid(link.location, link.length)));
        position = link.location + link.length;
    }
    html += escaped(text.mid(position));
    QLabel::setText(html);
}
