/*
 * Draws the dots and offers the same ones to a screen reader, with dotRect() placing both. Setters
 * store a value and ask for a repaint. Choosing a dot only emits pageChosen(); the receiver has to
 * set the current page.
 */
#include "platform/PageControl.h"

#include "platform/Accessibility.h"

#include <QPainter>

PageControl::PageControl(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // A static, so the first control made registers the class and later ones do not.
    static const bool known = (Accessibility::addDrawnItems(&staticMetaObject), true);
    Q_UNUSED(known)
}

QString PageControl::drawnItemText(int index) const {
    return QStringLiteral("第%1页，共%2页").arg(index + 1).arg(m_numberOfPages);
}

void PageControl::setNumberOfPages(int pages) {
    m_numberOfPages = qMax(0, pages);
    // With page 4 current, cutting 5 pages to 3 makes page 2 current. The inner qMax keeps the
    // upper bound at 0 when there are no pages.
    m_currentPage = qBound(0, m_currentPage, qMax(0, m_numberOfPages - 1));
    update();
}

void PageControl::setCurrentPage(int page) {
    m_currentPage = qBound(0, page, qMax(0, m_numberOfPages - 1));
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor &color) {
    m_dotColor = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor &color) {
    m_currentDotColor = color;
    update();
}

void PageControl::setPageIndicatorImage(const QPixmap &image) {
    m_dotImage = image;
    update();
}

void PageControl::setCurrentPageIndicatorImage(const QPixmap &image) {
    m_currentDotImage = image;
    update();
}

QRectF PageControl::dotRect(int page) const {
    const qreal pitch = DotSize + DotSpacing;
    // Dots and the gaps between them: 3 pages take 3 * 7 + 2 * 9 = 39, so in a view 100 wide the
    // dots start at 30.5, 46.5 and 62.5.
    const qreal total = m_numberOfPages * DotSize + qMax(0, m_numberOfPages - 1) * DotSpacing;
    const qreal left = (width() - total) / 2;
    return QRectF(left + page * pitch, (height() - DotSize) / 2.0, DotSize, DotSize);
}

void PageControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_numberOfPages; ++page) {
        const bool current = page == m_currentPage;
        const QPixmap &image = current ? m_currentDotImage : m_dotImage;
        const QRectF dot = dotRect(page);
        if (!image.isNull()) {
            painter.drawPixmap(dot, image, image.rect());
            continue;
        }
        painter.setBrush(current ? m_currentDotColor : m_dotColor);
        painter.drawEllipse(dot);
    }
}
