/*
 * Builds a row of three equal columns, each with a figure above its caption. The figures start
 * with fixed texts and stay reachable through the public labels, while the captions are not kept
 * because they do not change.
 */
#include "groups/detail/GroupDetailTotalProfileCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"

using namespace CellKit;

const QString GroupDetailTotalProfileCell::Identifier = QStringLiteral("GroupDetailTotalProfileCell");

GroupDetailTotalProfileCell::GroupDetailTotalProfileCell(QWidget *parent)
    : TableViewCell(Identifier, parent) {
    setAttribute(Qt::WA_StyledBackground);
    // Whole-number division: a width of 375 gives columns of 125, while 320 would give 106 and
    // leave 2 pixels unused at the right.
    constexpr int third = ScreenWidth / 3;
    profileLabel = label<RedLabel>(this, QRect(0, 14, third, 30), 22, Qt::AlignCenter);
    profileLabel->setText(QStringLiteral("+88.46%"));
    caption(this, QStringLiteral("总收益"), QRect(0, 48, third, 18), 12, "999999", Qt::AlignCenter);
    monthProfileLabel = label<RedLabel>(this, QRect(third, 14, third, 30), 18, Qt::AlignCenter);
    monthProfileLabel->setText(QStringLiteral("+3.12%"));
    caption(this, QStringLiteral("本月收益"), QRect(third, 48, third, 18), 12, "999999", Qt::AlignCenter);
    followCountLabel = label<GrayLabel>(this, QRect(2 * third, 14, third, 30), 18, Qt::AlignCenter);
    followCountLabel->setText(QStringLiteral("1,024"));
    caption(this, QStringLiteral("关注人数"), QRect(2 * third, 48, third, 18), 12, "999999", Qt::AlignCenter);
}
