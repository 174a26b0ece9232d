/*
 * Shows the asset history as a chart header over four rows of figures. Each appearance sends the
 * profit request, and processTask stores the reply, redraws the header if there are points and
 * reloads the rows. The tab bar is hidden when the page appears and brought back when it goes.
 */
#include "assets/rich/RichChangeViewController.h"

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"

void RichChangeViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("资产变动"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The header has no height yet, so the table starts with its rows until a reply brings points.
    m_headView = new RichChangeHeadView;
    m_tableView->setTableHeaderView(m_headView);
    m_tableView->reloadData();
    setLoadRequests({AssetsApi::ProfitPath}, [this] { requestProfit(); });
}

void RichChangeViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    requestProfit();
}

void RichChangeViewController::requestProfit() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::profit()));
}

void RichChangeViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    // Undoes the hiding done in viewWillAppear, so the two calls have to stay paired.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

void RichChangeViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Replies to other requests end here, after the base class has handled them.
    if (task->ident != AssetsApi::ProfitPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    // The figures are replaced by every profit reply, even one without points.
    m_richChangeModel = Utils::objectWithDictionary<RichChangeModel>(result);
    const QList<RichChangeChartModel> points =
        ReplyModels::listOf<RichChangeChartModel>(result.value(QStringLiteral("dataList")));
    // An empty list keeps the previous chart and points. It must not reach showChart, which reads
    // the first point.
    if (!points.isEmpty()) {
        m_chartDatas = points;
        m_headView->showChart(m_richChangeModel, m_chartDatas);
        // The header is handed to the table again because showChart has changed its height, from 0
        // to 200 the first time.
        m_tableView->setTableHeaderView(m_headView);
        m_headView->show();
    }
    m_tableView->reloadData();
}

int RichChangeViewController::numberOfRowsInSection(TableView *, int) {
    return 4;
}

qreal RichChangeViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

TableViewCell *RichChangeViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    static const QString titles[] = {QStringLiteral("总投入"), QStringLiteral("总资产"), QStringLiteral("总盈利"),
                                     QStringLiteral("昨日收益")};
    // The order must match the titles above, as both arrays are read with the same row number.
    const QString values[] = {m_richChangeModel.countInvestment, m_richChangeModel.marketCap,
                              m_richChangeModel.countProfit, m_richChangeModel.todayProfit};
    // The clamp keeps the index within the four entries; a row of 4 would read entry 3.
    const int row = qBound(0, indexPath.row, 3);
    auto *cell = new MyRichCaseStyleThreeCell;
    cell->titleLable()->setText(titles[row]);
    cell->valueLabel()->setText(QStringLiteral("%1元").arg(Utils::toFormatPriceString(values[row])));
    return cell;
}
