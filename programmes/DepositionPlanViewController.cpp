#include "programmes/DepositionPlanViewController.h"

#include "core/api/OptionalApi.h"
#include "core/api/ProgrammeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/MoneyGate.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/FigureText.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/Ribbonel.h"
#include "core/widgets/SepratorLines.h"
#include "funds/charts/ChartSummary.h"
#include "funds/charts/PercentLB.h"
#include "funds/charts/TrendChartView.h"
#include "funds/detail/DepositionPlanTableViewCell0.h"
#include "funds/detail/FundDepositionViewController.h"
#include "funds/detail/FundScreens.h"
#include "funds/detail/MaxWithdrawFade.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"
#include "platform/PagingScrollView.h"
#include "platform/WhiteSurface.h"
#include "programmes/DepositionPlanCells.h"
#include "programmes/DepositionPlanFooterView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

using namespace CellKit;

const QStringList DepositionPlanViewController::SliceColors = {
    QStringLiteral("53a3ed"), QStringLiteral("53edb5"), QStringLiteral("f4fa49"), QStringLiteral("ffb830"),
    QStringLiteral("ff6f30"), QStringLiteral("ff3030"), QStringLiteral("944ada"), QStringLiteral("cb4ada"),
    QStringLiteral("3943c0"), QStringLiteral("2d92af")};

namespace {

constexpr int BottomBarHeight = 50;
constexpr qreal Thin = 0.1;

QColor sliceColor(int index) {
    return QColor(QLatin1Char('#') + DepositionPlanViewController::SliceColors.at(index % 10));
}

QString proportionText(const DepositionPlan_FundInfo &fund) {
    return QString::asprintf("%0.2f%%", double(fund.proportion.toFloat()));
}

} // namespace

qreal DepositionPlanViewController::introductionRowHeight(qreal textHeight, bool expanded) {
    if (textHeight <= 0)
        return 20;
    if (textHeight <= FoldedIntroductionHeight)
        return textHeight + 20;
    return expanded ? textHeight + 38 : 115;
}

DepositionPlanTableViewCell2 *DepositionPlanViewController::trendCell() const {
    return m_cell2;
}

DepositionPlanTableViewCell3 *DepositionPlanViewController::pieCell() const {
    return m_cell3;
}

TrendChartView *DepositionPlanViewController::trendChartView(int period) const {
    return m_slots[period - 1].chart;
}

void DepositionPlanViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(passDic().value(QStringLiteral("programmeName")).toString());
    // A palette, not a style sheet: a style sheet on the screen would style every row it makes.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xf5f5f5));
    setPalette(grey);
    TableView *table = CellKit::table(this);
    setMyTableView(table);
    buildBottomBar();
    m_maxWithDrawContainer = new QWidget(this);
    m_maxWithDrawContainer->hide();
    setLoadRequests({ProgrammeApi::ProgrammePath}, [this] { requestProgramme(); });
    resizeEvent(nullptr);
}

// Palettes and the buttons' own fills, not style sheets, which would send the bar through the style sheet engine
// when the page first shows.
void DepositionPlanViewController::buildBottomBar() {
    auto *bar = new QWidget(this);
    WhiteSurface::apply(bar);
    bar->setGeometry(0, 0, ScreenWidth, BottomBarHeight);
    auto *border = new QWidget(bar);
    border->setAutoFillBackground(true);
    QPalette colours = border->palette();
    colours.setColor(QPalette::Window, QColor(0xdedede));
    border->setPalette(colours);
    border->setGeometry(0, 0, ScreenWidth, 1);

    m_morePlanBtn = new Button(QStringLiteral("+ 关注"), bar);
    m_morePlanBtn->setTag(0);
    m_morePlanBtn->setFont(Fonts::system(14));
    m_morePlanBtn->setTitleColor(QColor(0x53a3ed));
    m_morePlanBtn->setBackgroundColor(Qt::white);
    m_morePlanBtn->setCornerRadius(4);
    m_morePlanBtn->setBorder(1, QColor(0xdedede));
    m_morePlanBtn->setGeometry(10, 7, 90, 36);

    m_useThePlanView = new QWidget(bar);
    m_useThePlanView->setGeometry(110, 7, ScreenWidth - 120, 36);
    m_buyBtn = new Button(QStringLiteral("立即购买"), m_useThePlanView);
    m_buyBtn->setTag(1);
    m_buyBtn->setFont(Fonts::system(16));
    m_buyBtn->setTitleColor(Qt::white);
    m_buyBtn->setBackgroundColor(QColor(0xef443b));
    m_buyBtn->setCornerRadius(4);
    m_buyBtn->setGeometry(0, 0, m_useThePlanView->width(), 36);
    m_numOfPeople = new RedLabel(m_useThePlanView);
    m_numOfPeople->setFont(Fonts::system(11));
    m_numOfPeople->setTextColor(QColor(0xfcd9d7));
    m_numOfPeople->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_numOfPeople->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numOfPeople->setGeometry(m_useThePlanView->width() - 110, 0, 100, 36);
    for (Button *button : {m_morePlanBtn, m_buyBtn})
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    // Nothing to buy or follow until the programme has come.
    m_buyBtn->setEnabled(false);
    m_morePlanBtn->setEnabled(false);
}

void DepositionPlanViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    if (myTableView())
        myTableView()->setGeometry(0, 0, width(), height() - BottomBarHeight);
    if (m_morePlanBtn)
        m_morePlanBtn->parentWidget()->move(0, height() - BottomBarHeight);
    if (m_maxWithDrawContainer)
        m_maxWithDrawContainer->setGeometry(rect());
}

void DepositionPlanViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    requestProgramme();
    // The rows show from the first frame, empty until the programme fills them. A cached programme comes on the
    // next turn of the event loop, ahead of this: the rows are then built once, with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (myTableView()->numberOfSections() == 0)
                myTableView()->reloadData();
        },
        Qt::QueuedConnection);
}

void DepositionPlanViewController::showMaxWithdraw() {
    MaxWithdrawFade::show(m_maxWithDrawContainer, rect());
}

QString DepositionPlanViewController::programmeId() const {
    return const_cast<DepositionPlanViewController *>(this)->passDic().value(QStringLiteral("programmeId")).toString();
}

void DepositionPlanViewController::requestProgramme() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(ProgrammeApi::programme(programmeId())));
}

void DepositionPlanViewController::getData(int tab) {
    const int period = tab + 1;
    if (tab < 1 || tab >= Periods || !m_slots[tab].series.isEmpty() || m_periodsInFlight.contains(period))
        return;
    m_periodsInFlight.insert(period);
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(ProgrammeApi::profit(programmeId(), period)));
}

void DepositionPlanViewController::segmentedControlChangedValue(int index) {
    if (m_cell2)
        m_cell2->trendScrollContainer->setContentOffsetX(qreal(index) * ScreenWidth, true);
    getData(index);
}

void DepositionPlanViewController::trendScrolled() {
    const qreal pages = m_cell2->trendScrollContainer->contentOffsetX() / ScreenWidth;
    const int page = int(std::lround(pages));
    if (pages != page || page < 0 || page >= Periods)
        return;
    m_cell2->tabContainer->setSelectedSegmentIndex(page, true);
    getData(page);
}

void DepositionPlanViewController::showSlot(int period) {
    PeriodSlot &slot = m_slots[period - 1];
    if (!slot.chart)
        return;
    slot.chart->setHsProfit(slot.hsProfit);
    slot.chart->setPgProfit(slot.pgProfit);
    slot.chart->setDataArray(slot.series);
}

void DepositionPlanViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    if (task->ident == OptionalApi::AddPath || task->ident == OptionalApi::RemovePath) {
        m_watchPending = false;
        const bool added = task->ident == OptionalApi::AddPath;
        showAlert(added ? QStringLiteral("已添加关注") : QStringLiteral("已取消关注"));
        setWatched(added);
        OrvexStatistician::event(added ? QStringLiteral("focusedOnFund") : QStringLiteral("unFocusedOnFund"),
                                 {{QStringLiteral("from"), QStringLiteral("groupView")},
                                  {QStringLiteral("userID"), User::shareInstance()->userId}});
    } else if (task->ident == ProgrammeApi::ProfitPath) {
        m_periodsInFlight.remove(task->params.value(QStringLiteral("dateParam")).toInt());
        const int period = result.value(QStringLiteral("dateParam")).toVariant().toInt();
        if (period < 2 || period > Periods)
            return;
        PeriodSlot &slot = m_slots[period - 1];
        slot.hsProfit = result.value(QStringLiteral("HS300Profit")).toVariant().toString();
        slot.pgProfit = result.value(QStringLiteral("programmeProfit")).toVariant().toString();
        // The series is replaced, never extended, so a reply that arrives twice shows each point once.
        slot.series = ReplyModels::listOf<ProfitInfo>(result.value(QStringLiteral("dataList")));
        showSlot(period);
    } else if (task->ident == ProgrammeApi::ProgrammePath) {
        const QJsonObject profit = result.value(QStringLiteral("profit")).toObject();
        if (!profit.isEmpty()) {
            m_depostionPlanInfo1 = Utils::objectWithDictionary<DepostionPlanInfo1>(QVariant(result));
            const QString &introduction = m_depostionPlanInfo1.introduction;
            m_introductionHeight = introduction.isEmpty() ? 0 : FundDepositionViewController::textHeight(introduction);
            m_numOfPeople->setText(QStringLiteral("%1人已购买").arg(m_depostionPlanInfo1.countBuy));
            m_fundInfoList = ReplyModels::listOf<DepositionPlan_FundInfo>(result.value(QStringLiteral("fundList")));
            PeriodSlot &month = m_slots[0];
            month.hsProfit = profit.value(QStringLiteral("HS300Profit")).toVariant().toString();
            month.pgProfit = profit.value(QStringLiteral("programmeProfit")).toVariant().toString();
            month.series = ReplyModels::listOf<ProfitInfo>(profit.value(QStringLiteral("dataList")));
            if (m_cell3)
                m_cell3->pieChartView->reloadData();
        }
        showSlot(1);
        if (!profit.isEmpty())
            m_buyBtn->setEnabled(true);
        m_morePlanBtn->setEnabled(true);
        setWatched(ReplyCodes::isSet(result.value(QStringLiteral("attention")).toVariant().toString()));
        myTableView()->reloadData();
    }
}

void DepositionPlanViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == OptionalApi::AddPath || task->ident == OptionalApi::RemovePath)
        m_watchPending = false;
    else if (task->ident == ProgrammeApi::ProfitPath)
        m_periodsInFlight.remove(task->params.value(QStringLiteral("dateParam")).toInt());
}

void DepositionPlanViewController::setWatched(bool watched) {
    m_morePlanBtn->setSelected(watched);
    m_morePlanBtn->setText(watched ? QStringLiteral("已关注") : QStringLiteral("+ 关注"));
    m_morePlanBtn->setTitleColor(watched ? QColor(0x999999) : QColor(0x53a3ed));
}

void DepositionPlanViewController::btnAction(Button *btn) {
    if (btn->tag() == 0) {
        if (!mobileSession()->isLogin()) {
            showJoinInduceView();
            return;
        }
        if (m_watchPending)
            return;
        m_watchPending = true;
        NetTask *task = constructNetTask(m_morePlanBtn->isSelected()
                                             ? OptionalApi::remove(programmeId(), OptionalApi::Item::Programme)
                                             : OptionalApi::add(programmeId(), OptionalApi::Item::Programme));
        HUD()->show(true);
        DataCenter::datacenter()->requestServer(task);
        return;
    }
    MoneyGate::pass(this, [this] { pushAmountEntry(); }, {MoneyGate::SignIn::InvitationPanel, MoneyGate::Open::Push});
}

void DepositionPlanViewController::pushAmountEntry() {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    pushScreen(nav, QStringLiteral("PlanMoneyInputViewController"),
               {.passDic = {{QStringLiteral("step"), QString::number(nav->viewControllers().size() - 1)},
                            {QStringLiteral("programmeId"), programmeId()}}});
}

int DepositionPlanViewController::numberOfSections(TableView *) {
    return 3;
}

int DepositionPlanViewController::numberOfRowsInSection(TableView *, int section) {
    switch (section) {
    case 0:
        return 4;
    case 1:
        return 1;
    default:
        return 1 + int(m_fundInfoList.size());
    }
}

qreal DepositionPlanViewController::pieRowHeight() const {
    return ScreenWidth * 380.0 / 375;
}

qreal DepositionPlanViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        switch (indexPath.row) {
        case 0:
            return introductionRowHeight(m_introductionHeight, m_isLoadeMoreBtnSelected);
        case 1:
            return 75;
        default:
            return 45;
        }
    }
    if (indexPath.section == 1)
        return 370;
    return indexPath.row == 0 ? pieRowHeight() : 45;
}

qreal DepositionPlanViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? Thin : 10;
}

qreal DepositionPlanViewController::heightForFooter(TableView *, int section) {
    return section == 2 ? DepositionPlanFooterView::Height : Thin;
}

QWidget *DepositionPlanViewController::viewForFooter(TableView *, int section) {
    if (section != 2)
        return nullptr;
    // Section views are kept by the table, so the one footer is built once.
    if (!m_footer)
        m_footer = new DepositionPlanFooterView;
    return m_footer;
}

TableViewCell *DepositionPlanViewController::introductionCell(const IndexPath &indexPath) {
    auto *cell = new DepositionPlanTableViewCell0;
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    const QString text = m_depostionPlanInfo1.introduction;
    if (text.isEmpty())
        return cell;
    cell->introductionLB->setText(FundDepositionViewController::richText(text));
    const qreal h = m_introductionHeight;
    if (h <= FoldedIntroductionHeight) {
        cell->setLabelHeight(h);
        cell->drawImageView->hide();
        cell->actionBtn->hide();
    } else if (!m_isLoadeMoreBtnSelected) {
        cell->setLabelHeight(FundDepositionViewController::foldedHeight(FoldedIntroductionHeight));
    } else {
        cell->setLabelHeight(h);
        cell->drawImageView->setPixmap(Image::named(QStringLiteral("上拉"), QSize(14, 8)));
    }
    cell->sepratorLine->setGeometry(0, int(introductionRowHeight(h, m_isLoadeMoreBtnSelected)) - 1, ScreenWidth, 1);
    return cell;
}

TableViewCell *DepositionPlanViewController::trendRow() {
    if (!m_cell2) {
        m_cell2 = new DepositionPlanTableViewCell2;
        for (int i = 0; i < Periods; ++i) {
            auto *chart = new TrendChartView(QRect(i * ScreenWidth, 0, ScreenWidth, 289),
                                             m_cell2->trendScrollContainer->contentView());
            chart->setAttribute(Qt::WA_TranslucentBackground);
            m_slots[i].chart = chart;
        }
        connect(m_cell2->tabContainer, &Ribbonel::valueChanged, this,
                &DepositionPlanViewController::segmentedControlChangedValue);
        connect(m_cell2->trendScrollContainer, &PagingScrollView::didEndDecelerating, this,
                &DepositionPlanViewController::trendScrolled);
    } else {
        // The kept cell may wait in the table's reuse pool; take it out so it is not handed out twice.
        myTableView()->dequeueReusableCell(m_cell2->reuseIdentifier());
    }
    if (m_cell2->tabContainer->selectedSegmentIndex() == 0)
        showSlot(1);
    return m_cell2;
}

TableViewCell *DepositionPlanViewController::pieRow() {
    if (!m_cell3) {
        m_cell3 = new DepositionPlanTableViewCell3(pieRowHeight());
        m_cell3->pieChartView->setDataSource(this);
    } else {
        myTableView()->dequeueReusableCell(m_cell3->reuseIdentifier());
    }
    m_cell3->pieChartView->reloadData();
    m_cell3->minPriceLB->setText(FigureText::decimals(m_depostionPlanInfo1.minPrice, 2));
    return m_cell3;
}

TableViewCell *DepositionPlanViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 1)
        return trendRow();
    if (indexPath.section == 2) {
        if (indexPath.row == 0)
            return pieRow();
        const DepositionPlan_FundInfo &fund = m_fundInfoList.at(indexPath.row - 1);
        auto *cell = new DepositionPlanTableViewCell5;
        cell->hintRectView->setStyleSheet(
            QStringLiteral("background: #%1;").arg(SliceColors.at((indexPath.row - 1) % 10)));
        cell->fundNameLB->setText(fund.fundName);
        cell->proportionLB->setText(proportionText(fund));
        return cell;
    }
    switch (indexPath.row) {
    case 0:
        return introductionCell(indexPath);
    case 1: {
        auto *cell = new DepositionPlanTableViewCell1;
        cell->lastDayProfitLB->setText(m_depostionPlanInfo1.lastDayProfit);
        cell->monthProfitLB->setText(m_depostionPlanInfo1.monthProfit);
        cell->sixMonthProfitLB->setText(m_depostionPlanInfo1.sixMonthProfit);
        return cell;
    }
    case 2: {
        auto *cell = new DepositionPlanTableViewCell1_1;
        cell->expectedYearProfit->setText(m_depostionPlanInfo1.yearRate);
        cell->maxRedrawLB->hide();
        cell->icon->setPixmap(Image::named(QStringLiteral("向右箭头"), QSize(16, 16)));
        cell->icon->setGeometry(ScreenWidth - 30, 23 - 8, 16, 16);
        return cell;
    }
    default: {
        auto *cell = new DepositionPlanTableViewCell1_1;
        cell->leftTitleLB->setText(QStringLiteral("历史最大回撤"));
        cell->maxRedrawLB->setText(FigureText::percent(m_depostionPlanInfo1.countCancel));
        cell->expectedYearProfit->hide();
        cell->icon->setPixmap(Image::named(QStringLiteral("问号"), QSize(18, 18)));
        cell->icon->setGeometry(ScreenWidth - 31, 23 - 9, 18, 18);
        return cell;
    }
    }
}

void DepositionPlanViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    if (indexPath.section == 0 && indexPath.row == 2) {
        FullScreenViewController *except = createScreen(QStringLiteral("ExceptViewController"));
        if (!except)
            return;
        except->setPassValue(m_depostionPlanInfo1.yearRate);
        nav->pushViewController(except, true);
    } else if (indexPath.section == 0 && indexPath.row == 3) {
        showMaxWithdraw();
    } else if (indexPath.section == 2 && indexPath.row >= 1 && indexPath.row <= m_fundInfoList.size()) {
        if (!mobileSession()->isLogin()) {
            showJoinInduceView();
            return;
        }
        FundPageOpener::openReference(nav, QVariant::fromValue(m_fundInfoList.at(indexPath.row - 1)));
    }
}

void DepositionPlanViewController::didClickInView(Button *, QWidget *, const IndexPath &indexPath) {
    if (indexPath.section != 0 || indexPath.row != 0)
        return;
    m_isLoadeMoreBtnSelected = !m_isLoadeMoreBtnSelected;
    myTableView()->reloadData();
}

int DepositionPlanViewController::numberOfSlicesInPieChart(PieChartView *) {
    return int(m_fundInfoList.size());
}

qreal DepositionPlanViewController::valueForSliceAtIndex(PieChartView *, int index) {
    return m_fundInfoList.at(index).proportion.toFloat();
}

QColor DepositionPlanViewController::colorForSliceAtIndex(PieChartView *, int index) {
    return sliceColor(index);
}

// Each fund with its weight, as the rows under the pie show them.
QString DepositionPlanViewController::descriptionForPieChart(PieChartView *) {
    QList<std::pair<QString, QString>> funds;
    for (const DepositionPlan_FundInfo &fund : std::as_const(m_fundInfoList))
        funds.append({fund.fundName, proportionText(fund)});
    return ChartSummary::entries(funds);
}
