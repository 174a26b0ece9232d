/*
 * Places the order's name, a caption and a large profit figure in a header of fixed size.
 */
#include "assets/programmes/SingleDetailHeadView.h"

#include "core/widgets/CellKit.h"
#include "platform/WhiteSurface.h"

using namespace CellKit;

SingleDetailHeadView::SingleDetailHeadView(QWidget *parent)
    : QWidget(parent)
    , m_nameLabel(label(this, QRect(15, 12, ScreenWidth - 30, 20), 15))
    , m_countProfitLabel(label(this, QRect(15, 58, ScreenWidth - 30, 34), 28)) {
    // The table takes its header height from this 100, and the rule at 99 closes it.
    resize(ScreenWidth, 100);
    WhiteSurface::apply(this);
    m_nameLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    caption(this, QStringLiteral("总收益(元)"), QRect(15, 38, ScreenWidth - 30, 16), 12);
    hline(this, 99, 0, ScreenWidth);
}
