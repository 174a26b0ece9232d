/*
 * Shows the rules on fund shares as one fixed line of text.
 */
#include "groups/wizard/AddGroupSetp2Footer.h"

#include "core/widgets/CellKit.h"

using namespace CellKit;

AddGroupSetp2Footer::AddGroupSetp2Footer(QWidget *parent)
    : QWidget(parent) {
    caption(this, QStringLiteral("单只基金占比不低于5%，全部基金合计100%"), QRect(15, 8, ScreenWidth - 30, 20), 12);
}
