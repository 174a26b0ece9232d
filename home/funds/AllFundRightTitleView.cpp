/*
 * Gives the base view eight centred titles and the width of the figures' row. Titles and figures
 * are matched by position alone, so the order must stay that of the cell's Column values.
 */
#include "home/funds/AllFundRightTitleView.h"

#include "home/funds/AllFundRightTableViewCell.h"

AllFundRightTitleView::AllFundRightTitleView(QWidget *parent)
    : AllFundTitleView({QStringLiteral("单位净值"), QStringLiteral("年化收益"), QStringLiteral("最大回撤"),
                        QStringLiteral("月上涨概率"), QStringLiteral("近1月"), QStringLiteral("近3月"),
                        QStringLiteral("近6月"), QStringLiteral("近1年")},
                       Qt::AlignCenter, parent) {
    setFixedWidth(AllFundRightTableViewCell::Width);
}
