/*
 * Lays out the account summary at fixed positions on a dark surface: the total value on top, three
 * columns of profit figures, then a line and the available cash. The constructor places everything
 * once; setAccount only replaces texts and colours, so one cell can be filled again with newer
 * figures.
 */
#include "assets/simulated/SimulateHeadCell.h"

#include "assets/simulated/SimulateModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/FilledSurface.h"

using namespace CellKit;

const QString SimulateHeadCell::Identifier = QStringLiteral("SimulateHeadCell");

namespace {

const QColor Quiet(0xc1, 0xcd, 0xd9);
// Integer division may leave a pixel or two over, so the last column takes ScreenWidth - 2 *
// Third: a width of 376 would give 125, 125 and 126.
constexpr int Third = ScreenWidth / 3;

RedLabel *figure(QWidget *parent, const QRect &frame, int pixelSize) {
    auto *figure = label<RedLabel>(parent, frame, pixelSize, Qt::AlignCenter);
    figure->setTextColor(QColor(0xff, 0xff, 0xff));
    return figure;
}

} // namespace

SimulateHeadCell::SimulateHeadCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , totalStateLB(figure(this, QRect(0, 42, ScreenWidth, 40), 32))
    , lastProfitLB(figure(this, QRect(0, 118, Third, 24), 16))
    , monthProfitLB(figure(this, QRect(Third, 118, Third, 24), 16))
    , totalProfitLB(figure(this, QRect(2 * Third, 118, ScreenWidth - 2 * Third, 24), 16))
    , availableBalanceLB(label<RedLabel>(this, QRect(95, 170, ScreenWidth - 110, 24), 14)) {
    caption(this, QStringLiteral("模拟总资产(元)"), QRect(0, 16, ScreenWidth, 20), 13, "c1cdd9", Qt::AlignCenter);
    caption(this, QStringLiteral("昨日收益(元)"), QRect(0, 96, Third, 20), 12, "8e99a8", Qt::AlignCenter);
    caption(this, QStringLiteral("本月收益率"), QRect(Third, 96, Third, 20), 12, "8e99a8", Qt::AlignCenter);
    caption(this, QStringLiteral("累计收益率"), QRect(2 * Third, 96, ScreenWidth - 2 * Third, 20), 12, "8e99a8",
            Qt::AlignCenter);
    caption(this, QStringLiteral("可用资金(元)"), QRect(15, 170, 80, 24), 13, "8e99a8");
    // This label is not made by figure(), so it gets its white here. It spans x 95 to ScreenWidth
    // - 15 and is right-aligned to mirror the caption's left margin of 15.
    availableBalanceLB->setTextColor(QColor(0xff, 0xff, 0xff));
    availableBalanceLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hline(this, 158, 0, ScreenWidth)->setStrokColor(QColor(0x3b, 0x42, 0x57));
    FilledSurface::apply(this, QColor(0x282d3e));
    setAttribute(Qt::WA_StyledBackground);
}

void SimulateHeadCell::setAccount(const SimulateAccount &account) {
    totalStateLB->setText(Utils::toFormatPriceString(account.assets));
    lastProfitLB->setText(account.last_profit);
    // The colouring calls are given only the colour for zero, not the figure, so the text has to
    // be set before them.
    lastProfitLB->toProfitLableWihtZeroColor(Quiet);
    monthProfitLB->setText(account.month_profit);
    monthProfitLB->toPercentLableWihtZeroColor(Quiet);
    totalProfitLB->setText(account.count_profit);
    totalProfitLB->toPercentLableWihtZeroColor(Quiet);
    availableBalanceLB->setText(Utils::toFormatPriceString(account.av_money));
}
