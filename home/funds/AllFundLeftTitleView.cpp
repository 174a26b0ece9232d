/*
 * Passes the base view one title, left-aligned and centred vertically.
 */
#include "home/funds/AllFundLeftTitleView.h"

AllFundLeftTitleView::AllFundLeftTitleView(QWidget *parent)
    : AllFundTitleView({QStringLiteral("基金名称")}, Qt::AlignLeft | Qt::AlignVCenter, parent) {}
