/*
 * Lays out a feed's text in a QTextDocument, draws it, and turns clicks and keys on its links into
 * linkTapped. A caller builds the text with feedText, which also yields the links and ranges, asks
 * fittingHeight how tall the label should be, and hands all three to setText. Measuring and
 * drawing share prepare, so at the same width both wrap alike. Links and ranges are parallel
 * lists: index i in one belongs to index i in the other. The mouse finds a link by text position,
 * while the keyboard walks m_currentLink through the same indexes.
 */
#include "community/feeds/FeedTextLabel.h"

#include "core/toolbox/Utils.h"
#include "platform/Accessibility.h"
#include "platform/AccessibleItems.h"
#include "platform/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The width is set last, after the text is in, and decides where lines wrap. With a zero margin,
// document coordinates equal label coordinates, which hit testing and painting both rely on.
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
    setFocusPolicy(Qt::NoFocus);
    // A function-local static is initialised once, so the class is registered when the first label
    // is built and not again for later ones.
    static const bool known = (Accessibility::addLinkedText(&staticMetaObject), true);
    Q_UNUSED(known)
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
    // QTextDocument lays out lazily; asking for the size forces it, so the blocks below have their
    // lines.
    document.documentLayout()->documentSize();
    qreal height = 0;
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid() && lines < MaxLines; block = block.next()) {
        const QTextLayout *layout = block.layout();
        // Line positions are relative to their block, so the block's top is added to get a
        // document position.
        const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount() && lines < MaxLines; ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal bottom = origin.y() + line.y() + line.height();
            // The first line is exempt from this stop: even when taller than 75 it counts, clamped
            // to 75, so text that has a line never measures as nothing.
            if (bottom > MaxHeight && lines > 0)
                return height;
            height = qMin(bottom, MaxHeight);
            ++lines;
        }
    }
    return std::ceil(height);
}

// Wraps at the label's current width, so set the geometry first; a later resize wraps again.
void FeedTextLabel::setText(const AttributedString &text, const QStringList &links, const QList<TextRange> &ranges) {
    prepare(m_document, text, width());
    m_links = links;
    m_ranges = ranges;
    // New text puts a focused label back on its first link, since the old index may not exist in
    // the new lists.
    m_currentLink = hasFocus() && drawnItemCount() > 0 ? 0 : -1;
    // Without links the label lets the mouse through, so a click lands on the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents, links.isEmpty());
    setFocusPolicy(drawnItemCount() > 0 ? Qt::TabFocus : Qt::NoFocus);
    update();
}

// The shorter list decides, so an index below this count is valid in both.
int FeedTextLabel::drawnItemCount() const {
    return int(qMin(m_links.size(), m_ranges.size()));
}

int FeedTextLabel::linkStart(int index) const {
    return int(m_ranges.value(index).location);
}

int FeedTextLabel::linkEnd(int index) const {
    const TextRange range = m_ranges.value(index);
    return int(range.location + range.length);
}

// Unites the pieces of a link that wraps. A link from 10 to 20 over lines holding 0 to 14 and 15
// to 29 gives 10 to 15 on the first and 15 to 20 on the second; the result is the one rectangle
// around both.
QRect FeedTextLabel::drawnItemRect(int index) const {
    const int start = linkStart(index);
    const int end = linkEnd(index);
    QRectF rect;
    for (QTextBlock block = m_document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QPointF origin = m_document.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The link's ends are document positions, while a line counts from the start of its
            // block.
            const int from = qMax(start - block.position(), line.textStart());
            const int to = qMin(end - block.position(), line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal left = line.cursorToX(from);
            const qreal right = line.cursorToX(to);
            // In right-to-left text the end lies left of the start, hence the minimum and the
            // absolute width.
            rect |= QRectF(origin.x() + qMin(left, right), origin.y() + line.y(), qAbs(right - left), line.height());
        }
    }
    return rect.toAlignedRect();
}

void FeedTextLabel::activateDrawnItem(int index) {
    if (index >= 0 && index < drawnItemCount())
        Q_EMIT linkTapped(m_links.at(index));
}

void FeedTextLabel::setCurrentLink(int index) {
    m_currentLink = index;
    update();
    AccessibleItems::focusMoved(this, index);
}

QString FeedTextLabel::linkAt(const QPointF &point) const {
    // An exact hit gives -1 off the text, so blank space beside a short line is not taken for the
    // nearest link.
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
    // The document may hold more lines than the label is tall; the clip cuts off the rest.
    painter.setClipRect(rect());
    m_document.drawContents(&painter, rect());
    // The link the keys are on is underlined.
    if (hasFocus() && m_currentLink >= 0 && m_currentLink < drawnItemCount()) {
        const QRect link = drawnItemRect(m_currentLink);
        // QRect::bottom() is the last row inside, so a link at top 0 and height 20 gets its bar on
        // rows 18 and 19.
        painter.fillRect(QRect(link.left(), link.bottom() - 1, link.width(), 2), palette().color(QPalette::Highlight));
    }
}

void FeedTextLabel::resizeEvent(QResizeEvent *) {
    m_document.setTextWidth(width());
}

// A press off the links is ignored, which lets Qt pass it on to the parent widget.
void FeedTextLabel::mousePressEvent(QMouseEvent *event) {
    m_pressedLink = linkAt(event->position());
    if (m_pressedLink.isEmpty())
        event->ignore();
}

void FeedTextLabel::mouseReleaseEvent(QMouseEvent *event) {
    const QString link = linkAt(event->position());
    // Press and release must meet the same address, so dragging from one link to a different one
    // opens neither.
    if (!link.isEmpty() && link == m_pressedLink)
        Q_EMIT linkTapped(link);
    m_pressedLink.clear();
    if (link.isEmpty())
        event->ignore();
}

void FeedTextLabel::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && m_currentLink >= 0) {
        // A held key opens the link once; its repeats are swallowed here and do not reach the
        // parent.
        if (!event->isAutoRepeat())
            activateDrawnItem(m_currentLink);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FeedTextLabel::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    if (drawnItemCount() > 0) {
        // Entering backwards starts at the last link, so Shift+Tab meets the links in reverse
        // order.
        m_currentLink = event->reason() == Qt::BacktabFocusReason ? drawnItemCount() - 1 : 0;
        update();
        AccessibleItems::focusEntered(this, m_currentLink);
    }
}

void FeedTextLabel::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

bool FeedTextLabel::focusNextPrevChild(bool next) {
    // Tab walks the links one by one before it leaves the text.
    const int link = m_currentLink + (next ? 1 : -1);
    if (hasFocus() && m_currentLink >= 0 && link >= 0 && link < drawnItemCount()) {
        setCurrentLink(link);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}
