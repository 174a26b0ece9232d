/*
 * Draws one reply as linked text in a tinted box. Both are placed from the cell's size at the
 * moment of fill, with no layout on a later resize, so the row needs its final width and height
 * first.
 */
#include "community/details/HotPointDetailTableViewCellx.h"

#include "community/details/HotPointDetailLayout.h"
#include "community/feeds/FeedTextLabel.h"
#include "platform/FilledSurface.h"

#include <QtMath>

HotPointDetailTableViewCellx::HotPointDetailTableViewCellx(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_backView(new QWidget(this))
    , m_contentLB(new FeedTextLabel(m_backView)) {
    setSeparatorVisible(false);
    m_backView->setAutoFillBackground(true);
    FilledSurface::apply(m_backView, QColor(0xf5f5f5));
    connect(m_contentLB, &FeedTextLabel::linkTapped, this, &HotPointDetailTableViewCellx::linkTapped);
}

void HotPointDetailTableViewCellx::fill(const DynameicModel &reply) {
    QStringList links;
    QList<TextRange> ranges;
    const AttributedString text = HotPointDetailLayout::replyText(reply, &links, &ranges);
    // Has to equal the width used by replyHeight, 285 in a row of 375, or the text would wrap
    // differently from what was measured.
    const qreal width = this->width() - 90;
    m_backView->setGeometry(65, 0, this->width() - 80, height());
    m_contentLB->setText(text, links, ranges);
    m_contentLB->setGeometry(10, 8, int(width), qCeil(HotPointDetailLayout::textHeight(text, width)) + 8);
}
