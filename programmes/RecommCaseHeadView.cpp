/*
 * Lays out one line, 44 high: a fixed caption up to ScreenWidth - 95, and from there a
 * right-aligned label left empty for the owner.
 */
#include "programmes/RecommCaseHeadView.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

RecommCaseHeadView::RecommCaseHeadView(QWidget *parent)
    : QWidget(parent) {
    resize(ScreenWidth, 44);
    caption(this, QStringLiteral("根据您的风险评测结果,为您推荐以下方案"), QRect(15, 0, ScreenWidth - 110, 44), 13,
            "666666");
    m_nameLabel = label<OrangeLabel>(this, QRect(ScreenWidth - 95, 0, 80, 44), 15, Qt::AlignRight | Qt::AlignVCenter);
}
