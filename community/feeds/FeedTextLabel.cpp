#include "community/feeds/FeedTextLabel.h"

#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace {

void prepare(QTextDocument &document, const AttributedString &text, qreal width) {
    document.setDocumentMargin(0);
    document.setDefaultFont(Fonts::system(15));
    text.fill(&document);
    document.setTextWidth(width);
}

} // namespace

FeedTextLabel::FeedTextLabel(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

AttributedString FeedTextLabel::feedText(const QString &content, QStringList *links, QList<TextRange> *ranges) {
    return Utils::attributedString(links, ranges, content, Utils::getHexColor(QStringLiteral("333333")),
                                   Fonts::system(15), 5);
}

qreal FeedTextLabel::fittingHeight(const AttributedString &text, qreal width) {
    if (text.text().isEmpty())
        return 0;
    QTextDocument document;
    prepare(document, text, width);
    document.documentLayout()->documentSize();
    qreal height = 0;
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid() && lines < MaxLines; block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount() && lines < MaxLines; ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal bottom = origin.y() + line.y() + line.height();
            if (bottom > MaxHeight && lines > 0)
                return height;
            height = qMin(bottom, MaxHeight);
            ++lines;
        }
    }
    return std::ceil(height);
}

void FeedTextLabel::setText(const AttributedString &text, const QStringList &links, const QList<TextRange> &ranges) {
    prepare(m_document, text, width());
    m_links = links;
    m_ranges = ranges;
    setAttribute(Qt::WA_TransparentForMouseEvents, links.isEmpty());
    update();
}

QString FeedTextLabel::linkAt(const QPointF &point) const {
    const int position = m_document.documentLayout()->hitTest(point, Qt::ExactHit);
    if (position < 0)
        return {};
    for (int i = 0; i < m_ranges.size() && i < m_links.size(); ++i) {
        const TextRange &range = m_ranges.at(i);
        if (position >= range.location && position < range.location + range.length)
            return m_links.at(i);
    }
    return {};
}

void FeedTextLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setClipRect(rect());
    m_document.drawContents(&painter, rect());
}

void FeedTextLabel::resizeEvent(QResizeEvent *) {
    m_document.setTextWidth(width());
}

void FeedTextLabel::mousePressEvent(QMouseEvent *event) {
    m_pressedLink = linkAt(event->position());
    if (m_pressedLink.isEmpty())
        event->ignore();
}

void FeedTextLabel::mouseReleaseEvent(QMouseEvent *event) {
    const QString link = linkAt(event->position());
    if (!link.isEmpty() && link == m_pressedLink)
        Q_EMIT linkTapped(link);
    m_pressedLink.clear();
    if (link.isEmpty())
        event->ignore();
}
