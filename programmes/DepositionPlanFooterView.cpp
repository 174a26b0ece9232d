#include "programmes/DepositionPlanFooterView.h"

#include "core/widgets/CellKit.h"

DepositionPlanFooterView::DepositionPlanFooterView(QWidget *parent)
    : QWidget(parent) {
    CellKit::caption(this, QStringLiteral("组合中基金的配置比例会随市场定期调整"),
                     QRect(15, 0, CellKit::ScreenWidth - 30, Height), 12, "999999", Qt::AlignCenter);
}
