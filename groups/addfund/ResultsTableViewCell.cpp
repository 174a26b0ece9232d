/*
 * Builds a fund row once at fixed coordinates, leaving its users to fill the labels and decide
 * whether the hint shows. A click on the button goes to btnAction together with the button itself.
 */
#include "groups/addfund/ResultsTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Image.h"

using namespace CellKit;

const QString ResultsTableViewCell::Identifier = QStringLiteral("ResultsTableViewCell");

ResultsTableViewCell::ResultsTableViewCell(QWidget *parent)
    : BaseCell(Identifier, parent) {
    setAttribute(Qt::WA_StyledBackground);
    fundNameLB = label<BlackLabel>(this, QRect(15, 13, 260, 24), 15);
    fundCodeLB = label<GrayLabel>(this, QRect(15, 39, 200, 20), 13);
    // The hint ends 53 pixels from the right edge and the button begins 45 from it, which keeps a
    // gap of 8.
    hintLB = caption(this, QStringLiteral("已添加"), QRect(ScreenWidth - 15 - 30 - 60, 26, 52, 20), 12, "fb9402",
                     Qt::AlignRight | Qt::AlignVCenter);
    addBtn = new Button(this);
    addBtn->setGeometry(ScreenWidth - 15 - 30, 21, 30, 30);
    addBtn->setTick(QStringLiteral("添加"));
    addBtn->setBackgroundImage(Image::named(QStringLiteral("搜索添加-icon"), QSize(30, 30)), Button::Normal);
    addBtn->setBackgroundImage(Image::named(QStringLiteral("搜索添加-点击-icon"), QSize(30, 30)), Button::Selected);
    connect(addBtn, &Button::clicked, this, [this] { btnAction(addBtn); });
    // Drawn at 72, the last pixel line of a 73-pixel row.
    hline(this, RowHeight - 1, 15, ScreenWidth - 15);
}
