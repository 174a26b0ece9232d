/*
 * Shows a fixed heading and a wrapped hint, both set once in the constructor.
 */
#include "groups/wizard/AddGroupConfirmTableViewCell0.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

AddGroupConfirmTableViewCell0::AddGroupConfirmTableViewCell0(QWidget *parent)
    : BaseCell(QStringLiteral("AddGroupConfirmTableViewCell0"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    caption(this, QStringLiteral("最后一步"), QRect(15, 20, ScreenWidth - 30, 28), 20, "333333");
    // Aligned to the top so that a short text stays under the heading. The box ends at y 138,
    // inside the 150 the confirmation step gives this row.
    hintLB = label<GrayLabel>(this, QRect(15, 58, ScreenWidth - 30, 80), 14, Qt::AlignLeft | Qt::AlignTop);
    hintLB->setWordWrap(true);
    hintLB->setText(QStringLiteral("请确认组合里的基金和各自的占比。创建之后，关注你的人会看到这份配置，"
                                   "你也可以随时调仓。"));
}
