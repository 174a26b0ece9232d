#include "programmes/DepositionPlanCells.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/Ribbonel.h"
#include "funds/charts/PercentLB.h"
#include "platform/Label.h"
#include "platform/PagingScrollView.h"
#include "platform/PieChartView.h"

using namespace CellKit;

namespace {

constexpr int TabHeight = 40;
constexpr int ChartHeight = 289;

} // namespace

DepositionPlanTableViewCell1::DepositionPlanTableViewCell1(QWidget *parent)
    : TableViewCell(QString(), parent)
    , lastDayProfitLB(label<PercentLB>(this, QRect(0, 14, ScreenWidth / 3, 26), 18, Qt::AlignCenter))
    , monthProfitLB(label<PercentLB>(this, QRect(ScreenWidth / 3, 14, ScreenWidth / 3, 26), 18, Qt::AlignCenter))
    , sixMonthProfitLB(
          label<PercentLB>(this, QRect(2 * ScreenWidth / 3, 14, ScreenWidth / 3, 26), 18, Qt::AlignCenter)) {
    const QStringList captions{QStringLiteral("日收益"), QStringLiteral("近一月收益"), QStringLiteral("近六月收益")};
    for (int i = 0; i < 3; ++i)
        caption(this, captions.at(i), QRect(i * ScreenWidth / 3, 44, ScreenWidth / 3, 18), 12, "999999",
                Qt::AlignCenter);
    hline(this, 74);
}

DepositionPlanTableViewCell1_1::DepositionPlanTableViewCell1_1(QWidget *parent)
    : TableViewCell(QString(), parent)
    , leftTitleLB(caption(this, QStringLiteral("预期年化收益"), QRect(15, 0, 150, 45), 15, "333333"))
    , expectedYearProfit(
          label<PercentLB>(this, QRect(ScreenWidth - 190, 0, 150, 45), 16, Qt::AlignRight | Qt::AlignVCenter))
    , maxRedrawLB(label<OrangeLabel>(this, QRect(ScreenWidth - 190, 0, 150, 45), 16, Qt::AlignRight | Qt::AlignVCenter))
    , icon(new Label(this)) {
    hline(this, 44, 15, ScreenWidth - 15);
}

DepositionPlanTableViewCell2::DepositionPlanTableViewCell2(QWidget *parent)
    : TableViewCell(QStringLiteral("DepositionPlanTableViewCell2"), parent)
    , tabContainer(new Ribbonel(
          {QStringLiteral("一月"), QStringLiteral("一季度"), QStringLiteral("半年"), QStringLiteral("一年")}, this))
    , trendScrollContainer(new PagingScrollView(this)) {
    tabContainer->setGeometry(0, 0, ScreenWidth, TabHeight);
    tabContainer->setTextColor(QColor(0x666666));
    tabContainer->setFont(Fonts::system(14));
    tabContainer->setSelectionIndicatorColor(QColor(0x53a3ed));
    tabContainer->setSelectionIndicatorLocation(Ribbonel::LocationDown);
    tabContainer->setSelectedTextColor(QColor(0x53a3ed));
    tabContainer->setSelectionStyle(Ribbonel::TextWidthStripe);
    tabContainer->setShowVerticalDivider(true);
    tabContainer->setVerticalDividerColor(QColor(0xdedede));
    trendScrollContainer->setGeometry(0, TabHeight + 10, ScreenWidth, ChartHeight);
    trendScrollContainer->setContentWidth(4 * ScreenWidth);
    trendScrollContainer->setPagingEnabled(true);
}

DepositionPlanTableViewCell3::DepositionPlanTableViewCell3(qreal rowHeight, QWidget *parent)
    : TableViewCell(QStringLiteral("DepositionPlanTableViewCell3"), parent)
    , pieChartView(new PieChartView(this))
    , ringLabel(new Label(this))
    , minPriceLB(label<OrangeLabel>(this, QRect(ScreenWidth / 2, int(rowHeight) - 40, ScreenWidth / 2 - 15, 30), 15,
                                    Qt::AlignLeft | Qt::AlignVCenter)) {
    const qreal radius = ScreenWidth * 110.0 / 375;
    pieChartView->setGeometry(0, 0, ScreenWidth, int(rowHeight) - 50);
    pieChartView->setPieRadius(radius);
    pieChartView->setPieCenter(QPointF(ScreenWidth / 2.0, (rowHeight - 50) / 2));
    pieChartView->setStartPieAngle(-M_PI / 2);
    pieChartView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A white disc over the pie's centre makes it read as a ring.
    const int across = int(ScreenWidth * 110.0 / 375);
    ringLabel->setGeometry(ScreenWidth / 2 - across / 2, int((rowHeight - 50) / 2) - across / 2, across, across);
    ringLabel->setStyleSheet(QStringLiteral("background: white; border-radius: %1px;").arg(across / 2));
    ringLabel->setFont(Fonts::system(16));
    ringLabel->setAlignment(Qt::AlignCenter);
    caption(this, QStringLiteral("起购金额(元):"), QRect(15, int(rowHeight) - 40, ScreenWidth / 2 - 20, 30), 14,
            "666666", Qt::AlignRight | Qt::AlignVCenter);
    hline(this, rowHeight - 1);
}

DepositionPlanTableViewCell5::DepositionPlanTableViewCell5(QWidget *parent)
    : TableViewCell(QString(), parent)
    , hintRectView(new Label(this))
    , fundNameLB(caption(this, QString(), QRect(38, 0, ScreenWidth - 140, 45), 14, "333333"))
    , proportionLB(caption(this, QString(), QRect(ScreenWidth - 100, 0, 85, 45), 14, "333333",
                           Qt::AlignRight | Qt::AlignVCenter)) {
    hintRectView->setGeometry(15, 17, 11, 11);
    hline(this, 44, 15, ScreenWidth - 15);
}
