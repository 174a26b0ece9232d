// The fund page's table: sections, rows, the trend area and the sub-pages the rows open.
#include "funds/detail/StockAndFundsDetail2ViewController.h"

#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/Ribbonel.h"
#include "funds/charts/PercentLB.h"
#include "funds/charts/TrendChartPlusViw.h"
#include "funds/charts/TrendChartView1.h"
#include "funds/detail/FundFigures.h"
#include "funds/detail/FundScreens.h"
#include "funds/detail/FundTagLayout.h"
#include "funds/detail/MaxWithdrawFade.h"
#include "funds/detail/StockAndFundsDetail2HeaderTableViewCell0_0.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_0.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_1.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_2.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell0_3.h"
#include "funds/detail/StockAndFundsDetail2TableViewCell1_0.h"
#include "funds/detail/StockAndFundsDetail2TrendView1.h"
#include "funds/detail/StockAndFundsDetail2TrendView2.h"
#include "funds/detail/StockAndFundsDetailTableViewCell1_0.h"
#include "funds/detail/StockAndFundsDetailTableViewCell1_L.h"
#include "funds/detail/StockAndFundsDetailTableViewCell1_X.h"
#include "funds/detail/StockAndFundsDetailTableViewCell3_x.h"
#include "funds/detail/TrendPeriod.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"
#include "platform/PagingScrollView.h"

#include <QFontMetricsF>

#include <cmath>

using namespace CellKit;

namespace {

// Both trend views get this height, while rows() gives the trend row 375. The two figures are set
// apart from each other, so a change to one has to be checked against the other.
constexpr int TrendAreaHeight = 340;

// Chips are measured and drawn with this one font. If measuring used another, the frames from
// FundTagLayout would no longer fit the text put into them.
QFont tagFont() {
    return Fonts::system(12);
}

} // namespace

// Null until buildTrendArea() has made the cell. contentScrollEnded() and
// segmentedControlChangedValue() use the result unchecked, which holds because their signals are
// connected there after m_cell1_0 is set.
PagingScrollView *StockAndFundsDetail2ViewController::scrollViewContainer() const {
    return m_cell1_0 ? m_cell1_0->scrollViewContainer : nullptr;
}

// The trend area is made once, with the page, so replies that come before the table shows it still fill it.
void StockAndFundsDetail2ViewController::buildTrendArea() {
    auto *cell = new StockAndFundsDetail2TableViewCell1_0;
    m_cell1_0 = cell;
    // Parented to the page but hidden explicitly, because a child widget that was not hidden would
    // appear together with the page, before the table has given the cell its place.
    cell->setParent(this);
    cell->hide();
    // The kind of fund decides the whole shape of the area. A money fund gets a plain title and
    // one page; another fund gets two tabs and two pages. On a money fund m_segmentedControl1 and
    // m_trendView2 are not made here, so code that uses them has to allow for that.
    const bool money = FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type);
    QWidget *tabs = cell->tabContainer;
    if (money) {
        auto *title = label<BlackLabel>(tabs, QRect(15, 0, ScreenWidth, tabs->height()), 16);
        title->setText(QStringLiteral("收益率走势"));
        hline(tabs, tabs->height() - 0.5);
    } else {
        m_segmentedControl1 = new Ribbonel({QStringLiteral("收益率走势"), QStringLiteral("实时估值")}, tabs);
        m_segmentedControl1->setGeometry(0, 0, ScreenWidth, tabs->height());
        m_segmentedControl1->setFont(Fonts::system(15));
        m_segmentedControl1->setTextColor(QColor(0x999999));
        m_segmentedControl1->setSelectedTextColor(QColor(0x53a3ed));
        m_segmentedControl1->setSelectionIndicatorColor(QColor(0x53a3ed));
        m_segmentedControl1->setSelectionIndicatorLocation(Ribbonel::LocationDown);
        m_segmentedControl1->setSelectionStyle(Ribbonel::TextWidthStripe);
        m_segmentedControl1->setShowVerticalDivider(true);
        m_segmentedControl1->setVerticalDividerColor(QColor(0xdedede));
        connect(m_segmentedControl1, &Ribbonel::valueChanged, this,
                &StockAndFundsDetail2ViewController::segmentedControlChangedValue);
        hline(tabs, m_segmentedControl1->height() - 1);
        vline(tabs, ScreenWidth / 2.0, 10, tabs->height() - 20);
        hline(cell, 0);
    }

    PagingScrollView *content = cell->scrollViewContainer;
    // The trend lies at offset 0 and the estimate one screen width to the right. With a single
    // page there is nothing to page to, so paging is off for money funds.
    content->setContentWidth(money ? ScreenWidth : 2 * ScreenWidth);
    content->setPagingEnabled(!money);
    connect(content, &PagingScrollView::didEndDecelerating, this,
            &StockAndFundsDetail2ViewController::contentScrollEnded);

    m_trendView1 = new StockAndFundsDetail2TrendView1(content->contentView());
    m_trendView1->setGeometry(0, 0, ScreenWidth, TrendAreaHeight);
    m_trendView1->setDelegate(this);
    const QPixmap selectedBackground = [] {
        QPixmap pixmap(62, 26);
        pixmap.fill(QColor(0x53a3ed));
        return pixmap;
    }();
    for (Button *button : m_trendView1->buttons()) {
        button->setCornerRadius(4);
        button->setBorder(0.5, QColor(0x53a3ed));
        button->setBackgroundImage(selectedBackground, Button::Selected);
        button->setTitleColor(QColor(0xffffff), Button::Selected);
    }
    // The charts start at offset 0, so the first period's button has to start out selected to
    // agree with them.
    m_trendView1->btn1->setSelected(true);
    PagingScrollView *charts = m_trendView1->trendScrollContainer;
    charts->setPagingEnabled(true);
    charts->setContentWidth(4 * ScreenWidth);
    connect(charts, &PagingScrollView::didEndDecelerating, this, &StockAndFundsDetail2ViewController::trendScrollEnded);
    // The page number ties several things together: the chart's place, its index in m_trendCharts
    // and in buttons(), and the tag that selectPeriodButton() compares. Reordering one of them
    // means reordering the others.
    for (int page = 0; page < 4; ++page) {
        auto *chart =
            new TrendChartView1(QRect(page * ScreenWidth, 0, ScreenWidth, charts->height()), charts->contentView());
        // The four lie side by side, paged: a screen reader tells them apart by their period.
        chart->setAccessibleName(QStringLiteral("走势图 %1").arg(m_trendView1->buttons().at(page)->text()));
        // A money fund draws one line and a bond fund two; for other funds the chart keeps its own
        // default.
        if (money) {
            chart->setNumOfLine(1);
            chart->setIsMoneyType(true);
        } else if (m_data.isBondFund()) {
            chart->setNumOfLine(2);
        }
        m_trendCharts[page] = chart;
    }
    // Points are set here for the first period alone. For a period that is tapped or scrolled to,
    // getData0() is called with its page number.
    if (money) {
        setTrendTitles(m_trendCharts[0]);
        m_trendCharts[0]->setDataArray(m_data.periods[0].yields);
    } else {
        if (m_data.isBondFund()) {
            setTrendTitles(m_trendCharts[0]);
        }
        m_trendCharts[0]->setDataArray(m_data.periods[0].profits);
        m_trendView2 = new StockAndFundsDetail2TrendView2(content->contentView());
        m_trendView2->setGeometry(ScreenWidth, 0, ScreenWidth, TrendAreaHeight);
        updateEstimate();
    }
}

// Every later showing of the trend cell, after a reply: the first period's legend and points, and once the
// period the opener asked for.
void StockAndFundsDetail2ViewController::refreshTrendArea() {
    // Legend and points are renewed only while the first period is in view, so a user who has
    // moved on to another one is not disturbed by a reload.
    if (m_trendView1->trendScrollContainer->contentOffsetX() == 0) {
        TrendChartView1 *first = m_trendCharts[0];
        if (FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type)) {
            const SevenRateInfo &rate = m_data.sevenRateInfo;
            const QString day = Utils::formatTimeInterval(rate.CHANGEDATE.toDouble(), QStringLiteral("yyyy-MM-dd"));
            // There is a single rate record for a money fund, not one per period, so the four
            // charts get the same legend. The setters are reused for other contents here: the "lj"
            // one takes the formatted day.
            for (TrendChartView1 *chart : m_trendCharts) {
                chart->setLjProfit(day);
                chart->setHsProfit(rate.YIELD7DAY);
                chart->setPgProfit(rate.NVGR52W);
            }
            first->setDataArray(m_data.periods[0].yields);
        } else {
            const FundDetailData::Period &period = m_data.periods[0];
            first->setHsProfit(period.hsChangeProfit);
            first->setPgProfit(period.tlChangeProfit);
            first->setLjProfit(period.ljChangeProfit);
            setTrendTitles(first);
            first->setDataArray(period.profits);
        }
    }
    // A result of 1 means the page already stands on the right period. For example, "6" gives 6
    // months, page 2 and an offset of two screen widths, while "5" gives 12 months and page 3.
    const int months = TrendPeriod::monthsForChangeDate(m_data.fundInfo.changeDate);
    if (months >= 2) {
        const int page = TrendPeriod::pageForMonths(months);
        m_trendView1->trendScrollContainer->setContentOffsetX(page * ScreenWidth, true);
        selectPeriodButton(page);
        // The period is shown once; coming back to the page later keeps where the user left it.
        m_data.fundInfo.changeDate = QStringLiteral("1");
        // The map holds its own copy of the fund info, so the reset value has to be stored back.
        // Otherwise pushSubPage() would hand on the old period with passDic().
        QVariantMap &handOver = passDic();
        handOver.insert(QStringLiteral("FundInfo"), QVariant::fromValue(m_data.fundInfo));
    }
}

// Selects the button whose tag equals the page and clears the others, so at most one period looks
// chosen as long as the tags differ. A page that matches no tag leaves none selected.
void StockAndFundsDetail2ViewController::selectPeriodButton(int page) {
    for (Button *button : m_trendView1->buttons())
        button->setSelected(button->tag() == page);
}

void StockAndFundsDetail2ViewController::trendScrollEnded() {
    PagingScrollView *charts = m_trendView1->trendScrollContainer;
    const qreal page = charts->contentOffsetX() / ScreenWidth;
    // Only a whole page from 0 to 3 goes further. At any other resting place the selected button
    // stays as it was and no data is asked for.
    if (page != 0 && page != 1 && page != 2 && page != 3)
        return;
    selectPeriodButton(int(page));
    getData0(int(page));
}

void StockAndFundsDetail2ViewController::contentScrollEnded() {
    // The cast drops the fraction, so an offset short of one full screen width still counts as
    // page 0, the trend.
    const int page = int(scrollViewContainer()->contentOffsetX() / ScreenWidth);
    if (m_segmentedControl1)
        m_segmentedControl1->setSelectedSegmentIndex(page, true);
    // Swiping to the estimate asks for its values only while there are none, so going back and
    // forth does not repeat the request once they have arrived.
    if (page == 1 && m_data.netValueArray.isEmpty())
        sendReqestDataForfundValueEstimate();
}

void StockAndFundsDetail2ViewController::segmentedControlChangedValue(int index) {
    // The tab's index is also the content page: index 1 scrolls to an offset of one screen width,
    // where the estimate view was placed.
    scrollViewContainer()->setContentOffsetX(qreal(ScreenWidth) * index, true);
    sendReqestDataForfundValueEstimate();
}

void StockAndFundsDetail2ViewController::reloadTable() {
    // Counts, heights and taps are answered from m_rows, while the cells read m_data when they are
    // made. The rows must therefore be rebuilt before the table reloads; with stale rows,
    // phaseCell() could index past the end of a list that has become shorter.
    m_rows = rows();
    m_table->reloadData();
}

// Builds the table as four sections in a fixed order: summary 0, trend 1, phases 2, links 3. Other
// code relies on these numbers, such as the index paths set in figuresCell() and phaseCell(). A
// money fund keeps an empty phase section, so its links remain section 3.
TableRows StockAndFundsDetail2ViewController::rows() {
    const bool money = FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type);
    // A row is a height, a maker for its cell and an action for a tap, the last left empty where a
    // tap has no effect of its own. The makers run after this method has returned, so they capture
    // local values by copy.
    QList<TableRow> summary{{tagRowHeight(), [this] { return tagCell(); }, {}},
                            {74, [this] { return figuresCell(); }, {}}};
    QList<TableRow> phases;
    if (!money) {
        summary.append({45, [this] { return yearCell(); }, {}});
        summary.append({45, [this] { return riseChanceCell(); }, {}});
        summary.append({45, [this] { return drawdownCell(); }, [this] { showMaxWithdraw(); }});
        const int count = FundFigures::phaseRowCount(m_data.fundCowInfoArray.size(), m_data.isLoadeMoreBtnSelected);
        // From four phases on, the last row is the fold button instead of a phase. Row 0 is the
        // header, so a phase shown in row 3 is entry 2 of the array.
        const bool folds = m_data.fundCowInfoArray.size() >= 4;
        for (int row = 0; row < count; ++row) {
            const bool foldRow = folds && row == count - 1;
            phases.append({row == 0 ? 76.0 : 45.0, [this, row, foldRow] { return phaseCell(row, foldRow); }, {}});
        }
    }
    const QString company = m_data.header([](const auto &info) { return info.ta_name; });
    const QString managers = m_data.header([](const auto &info) { return info.manager_name; });
    const QList<TableRow> links{
        {45, [this, company] { return linkCell(QStringLiteral("基金公司"), company, true, 15); },
         [this] { openCompany(); }},
        {45, [this, managers] { return linkCell(QStringLiteral("基金经理"), managers, false, 15); },
         [this] { pushSubPage(QStringLiteral("ManagerInfoViewController")); }},
        {45,
         [this, money] {
             // Sets how far the closing line is indented: a money fund's starts at 15, like those
             // of the rows above, and another fund's runs the full width.
             return linkCell(QStringLiteral("基金档案"), FundFigures::archiveText(money), false, money ? 15 : 0);
         },
         [this] { pushSubPage(QStringLiteral("FundDepositionPagedViewController")); }}};
    const QList<TableRow> trend{{375, [this] { return trendCell(m_table); }, {}}};
    return TableRows({summary, trend, phases, links});
}

int StockAndFundsDetail2ViewController::numberOfSections(TableView *) {
    return m_rows.numberOfSections();
}

int StockAndFundsDetail2ViewController::numberOfRowsInSection(TableView *, int section) {
    return m_rows.numberOfRowsInSection(section);
}

qreal StockAndFundsDetail2ViewController::tagRowHeight() const {
    const QFontMetricsF metrics(tagFont());
    // This must take the same tags, width, font and fund kind as the layout in tagCell(). If the
    // two differed, the row would be too low or too high for the lines of chips.
    return FundTagLayout::layout(
               m_data.header([](const auto &info) { return info.type; }), ScreenWidth,
               [&metrics](const QString &tag) { return metrics.horizontalAdvance(tag); },
               FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type))
        .height;
}

qreal StockAndFundsDetail2ViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return m_rows.height(indexPath);
}

qreal StockAndFundsDetail2ViewController::heightForHeader(TableView *, int section) {
    // Sections after the first are set apart by a header of height 1; the first has practically
    // none.
    return section == 0 ? 0.1 : 1;
}

TableViewCell *StockAndFundsDetail2ViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    return m_rows.cell(indexPath);
}

void StockAndFundsDetail2ViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    m_rows.select(indexPath);
}

// The other makers build a new cell on each call, but this one returns the kept cell, so its
// charts and scroll positions survive a reload. It is refreshed first, since a reply may have
// changed the data in the meantime.
TableViewCell *StockAndFundsDetail2ViewController::trendCell(TableView *tableView) {
    // The kept cell may wait in the table's reuse pool; take it out so it is not handed out twice.
    tableView->dequeueReusableCell(m_cell1_0->reuseIdentifier());
    refreshTrendArea();
    return m_cell1_0;
}

TableViewCell *StockAndFundsDetail2ViewController::tagCell() {
    auto *cell = new StockAndFundsDetail2HeaderTableViewCell0_0;
    const QFontMetricsF metrics(tagFont());
    const QStringList tags = m_data.header([](const auto &info) { return info.type; });
    const FundTagLayout::Result layout = FundTagLayout::layout(
        tags, ScreenWidth, [&metrics](const QString &tag) { return metrics.horizontalAdvance(tag); },
        FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type));
    // The chips grow about their line to the font's own height, so no text is clipped.
    const qreal grow = qMax(0.0, std::ceil(metrics.height()) + 2 - layout.frames.value(0).height()) / 2;
    // Frames and tags share their index, so the layout must not return more frames than there are
    // tags. Without tags the height read above is that of an empty rectangle and the loop does not
    // run.
    for (int i = 0; i < layout.frames.size(); ++i) {
        auto *tag = new OrangeLabel(cell);
        // With a font height of 14.2 and frames 13 high, grow is (15 + 2 - 13) / 2 = 2, so the
        // chip becomes 17 high about the same middle.
        tag->setGeometry(layout.frames.at(i).adjusted(0, -grow, 0, grow).toAlignedRect());
        tag->setText(tags.at(i));
        tag->setFont(tagFont());
        tag->setAlignment(Qt::AlignCenter);
        // Framed in its own text colour.
        tag->setFrameShape(QFrame::Box);
    }
    return cell;
}

TableViewCell *StockAndFundsDetail2ViewController::figuresCell() {
    auto *cell = new StockAndFundsDetail2TableViewCell0_0;
    if (FundMoneyType::isMoneyFund(m_data.fundInfo.fund_money_type)) {
        const SevenRateInfo &rate = m_data.sevenRateInfo;
        cell->hintTitleLB1->setText(QStringLiteral("七日年化"));
        cell->pctValueLB1->setText(rate.YIELD7DAY);
        cell->hintTitleLB2->setText(QStringLiteral("近一年"));
        cell->pctValueLB2->setText(rate.WANPERNAV);
        cell->hintTitleLB3->setText(
            QStringLiteral("万份收益(%1)")
                .arg(Utils::formatTimeInterval(rate.CHANGEDATE.toDouble(), QStringLiteral("MM-dd"))));
        cell->pctValueLB3->setText(FundFigures::fourDecimals(rate.NVGR52W));
        // A money fund's row does not open the net value history: the arrow and the button are
        // hidden and no delegate is set.
        cell->arrowImageView->hide();
        cell->pureValueBtn->hide();
        hline(cell, 73.5);
    } else {
        const FundTypeInfo &info = m_data.fundTypeInfo;
        cell->hintTitleLB1->setText(FundFigures::lastRiseCaption(info.last_rise_name));
        cell->pctValueLB1->setText(info.last_rise);
        cell->hintTitleLB2->setText(QStringLiteral("周涨跌幅"));
        cell->pctValueLB2->setText(info.week_rise);
        cell->hintTitleLB3->setText(FundFigures::netValueCaption(info.fund_net_time));
        cell->pctValueLB3->setText(FundFigures::fourDecimals(info.fund_net));
        // Its net value button opens the history of net values (didClickInView, section 0).
        cell->setDelegate(this);
        // This is the row's place in rows(), the second of the summary. The click handler tells
        // its senders apart by the section, so that has to stay 0.
        cell->setIndexPath({0, 1});
    }
    return cell;
}

TableViewCell *StockAndFundsDetail2ViewController::yearCell() {
    const FundTypeInfo &info = m_data.fundTypeInfo;
    auto *cell = new StockAndFundsDetail2TableViewCell0_1;
    cell->yearProfitLB->setText(info.year_income);
    cell->creatTimeLB->setText(FundFigures::founded(info.year_num));
    cell->rankLB->setText(FundFigures::ranking(info.income_curr_ranking, info.income_max_ranking));
    return cell;
}

TableViewCell *StockAndFundsDetail2ViewController::riseChanceCell() {
    const FundTypeInfo &info = m_data.fundTypeInfo;
    auto *cell = new StockAndFundsDetail2TableViewCell0_2;
    cell->rangeLB->setText(FundFigures::percent(info.month_rise_chance));
    cell->rankLB->setText(FundFigures::ranking(info.rise_curr_ranking, info.rise_max_ranking));
    return cell;
}

// The tap that shows the drawdown explanation belongs to the row in rows(), not to this cell.
TableViewCell *StockAndFundsDetail2ViewController::drawdownCell() {
    const FundTypeInfo &info = m_data.fundTypeInfo;
    auto *cell = new StockAndFundsDetail2TableViewCell0_3;
    cell->maxHistWithDrawLB->setText(FundFigures::percent(info.maxinum));
    cell->fundScaleLB->setText(FundFigures::orDash(info.FNVSUM));
    return cell;
}

// Row 0 is the header, the fold row comes last, and the rows between are phases. The fold row
// stands for no phase, so it has to be dealt with before row - 1 is used as an index into the
// array.
TableViewCell *StockAndFundsDetail2ViewController::phaseCell(int row, bool foldRow) {
    if (row == 0) {
        auto *cell = new StockAndFundsDetailTableViewCell1_0;
        hline(cell, 0);
        return cell;
    }
    if (foldRow) {
        auto *cell = new StockAndFundsDetailTableViewCell1_L;
        // The cell starts out with the downward picture; it is swapped for the upward one while
        // the list is unfolded.
        if (m_data.isLoadeMoreBtnSelected)
            cell->drawImageView->setPixmap(Image::named(QStringLiteral("上拉"), QSize(14, 8)));
        cell->setDelegate(this);
        // Section 2 leads the click past the net value branch in didClickInView() to the one that
        // folds the list.
        cell->setIndexPath({2, row});
        return cell;
    }
    const FundCowInfo &phase = m_data.fundCowInfoArray.at(row - 1);
    auto *cell = new StockAndFundsDetailTableViewCell1_X;
    cell->startTimeLB->setText(phase.start_time + QLatin1Char('-'));
    cell->endTimeLB->setText(phase.end_time);
    const QString feature = FundFigures::phaseFeature(phase.feature);
    // An empty text is not set, so the "--" from the cell's constructor remains visible.
    if (!feature.isEmpty())
        cell->featureLB->setText(feature);
    cell->rangeLB->setText(phase.profit);
    cell->rankLB->setText(FundFigures::ranking(phase.ranking, phase.count_amount));
    QPalette palette = cell->palette();
    // The helper returns the colour without its leading "#". The colour shows because the cell's
    // constructor turned on automatic background filling.
    palette.setColor(QPalette::Window, QColor(QLatin1Char('#') + FundFigures::phaseRowBackground(row)));
    cell->setPalette(palette);
    return cell;
}

// Just the first link row asks for a line above, because each row draws its own at the bottom and
// a second one would double it. The rows are 45 high, so 44.5 lies on the lower edge. The inset
// shortens the line on the left alone.
TableViewCell *StockAndFundsDetail2ViewController::linkCell(const QString &title, const QString &value, bool lineAbove,
                                                            qreal lineInset) {
    auto *cell = new StockAndFundsDetailTableViewCell3_x;
    cell->leftTitleLB->setText(title);
    cell->rightTitleLB->setText(value);
    if (lineAbove)
        hline(cell, 0);
    hline(cell, 44.5, lineInset, ScreenWidth - lineInset);
    return cell;
}

void StockAndFundsDetail2ViewController::openCompany() {
    auto *web = new WebViewController;
    web->setReqUrlStr(WebAddress::sitePage(QStringLiteral("fundinfo/company"),
                                           {{QStringLiteral("fCode"), m_data.fundInfo.fundCode}}));
    // The company's name is read at the tap, not taken from the copy that the row captured for its
    // cell.
    web->setTitle(m_data.header([](const auto &info) { return info.ta_name; }));
    navigationController()->pushViewController(web, true);
}

void StockAndFundsDetail2ViewController::pushSubPage(const QString &className) {
    // When createScreen() returns null the tap simply does nothing. The hand-over is set before
    // the push, so the page has it by the time it is shown.
    if (FullScreenViewController *page = createScreen(className)) {
        page->setPassDic(passDic());
        navigationController()->pushViewController(page, true);
    }
}

// Serves two buttons: the net value button in section 0, and the fold button, which arrives here
// with section 2.
void StockAndFundsDetail2ViewController::didClickInView(Button *, QWidget *, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        pushSubPage(QStringLiteral("PureValueViewController"));
        return;
    }
    // The flag must flip before the reload, because rows() reads it to work out how many phase
    // rows there are.
    m_data.isLoadeMoreBtnSelected = !m_data.isLoadeMoreBtnSelected;
    reloadTable();
}

void StockAndFundsDetail2ViewController::didClickInView(Button *btn, QWidget *view) {
    // The base class gets every click first. What remains for this page are the period buttons of
    // m_trendView1, whose tag is the page number: tag 2 selects the third button, scrolls to two
    // screen widths and asks for page 2.
    PagedTableViewController::didClickInView(btn, view);
    const int tag = btn->tag();
    if (tag == 1001 || tag == 1002 || view != m_trendView1)
        return;
    selectPeriodButton(tag);
    m_trendView1->trendScrollContainer->setContentOffsetX(qreal(ScreenWidth) * tag, true);
    getData0(tag);
}

void StockAndFundsDetail2ViewController::showMaxWithdraw() {
    MaxWithdrawFade::show(m_maxWithDrawContainer, rect());
}
