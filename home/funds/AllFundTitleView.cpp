/*
 * Paints a strip of column titles by hand, splitting its width evenly among the titles, so that
 * the columns follow every resize without child labels.
 */
#include "home/funds/AllFundTitleView.h"

#include "platform/Fonts.h"

#include <QPainter>

AllFundTitleView::AllFundTitleView(const QStringList &titles, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_titles(titles)
    , m_alignment(alignment) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf9f9f9));
    setPalette(pal);
}

void AllFundTitleView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(Fonts::system(13));
    painter.setPen(QColor(0x999999));
    // Real division keeps the fraction: 661 points over 8 titles give 82.625 each, where whole
    // numbers would lose 5 points by the last column.
    const qreal columnWidth = qreal(width()) / m_titles.size();
    for (int i = 0; i < m_titles.size(); ++i) {
        const QRectF cell(i * columnWidth, 0, columnWidth, 35);
        // Only left-aligned titles are inset by 15; a shift would push centred ones off centre.
        painter.drawText(m_alignment & Qt::AlignLeft ? cell.adjusted(15, 0, 0, 0) : cell, int(m_alignment),
                         m_titles.at(i));
    }
    painter.fillRect(QRectF(0, 0, width(), 1), QColor(0xdedede));
    painter.fillRect(QRectF(0, 34.5, width(), 0.5), QColor(0xdedede));
}
