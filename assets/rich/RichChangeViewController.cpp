#include "assets/rich/RichChangeViewController.h"

#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/AssetParams.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/Plotwane.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QLabel>

const QString RichChangeViewController::ProfitPath = QStringLiteral("userAssets/getUserAssetsProfit");

namespace {
constexpr qreal LeftMargin = 55;
constexpr qreal RightMargin = 30;
constexpr qreal TopMargin = 40;
constexpr qreal BottomMargin = 30;

QString wholeNumber(int value) {
    return value == 0 ? QString() : QString::number(value);
}

QLabel *grey(QWidget *parent, const QString &text, int x, int y, int width) {
    auto *label = new QLabel(text, parent);
    label->setFont(Fonts::system(12));
    label->setStyleSheet(QStringLiteral("color: #999999;"));
    label->setGeometry(x, y, width, 14);
    return label;
}
} // namespace

QStringList RichChangeViewController::axisTitles(int max, int min) {
    return {wholeNumber(max), wholeNumber(max - (max - min) / 2), wholeNumber(min)};
}

void RichChangeViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("资产变动"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_headView = new QWidget;
    m_headView->resize(Window::Width, 0);
    m_tableView->setTableHeaderView(m_headView);
    m_tableView->reloadData();
}

void RichChangeViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    if (m_tableView)
        m_tableView->setGeometry(rect());
}

void RichChangeViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    HUD()->show(true);
    QVariantMap params = AssetParams::signedIn();
    DataCenter::datacenter()->requestServer(constructNetTask(ProfitPath, params));
}

void RichChangeViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

void RichChangeViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != ProfitPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    m_richChangeModel = Utils::objectWithDictionary<RichChangeModel>(result);
    const QList<RichChangeChartModel> points =
        ReplyModels::listOf<RichChangeChartModel>(result.value(QStringLiteral("dataList")));
    if (!points.isEmpty()) {
        m_chartDatas = points;
        buildChart();
    }
    m_tableView->reloadData();
}

void RichChangeViewController::buildChart() {
    m_headView->resize(Window::Width, ChartHeight);
    // The old chart and its captions go together.
    qDeleteAll(m_headView->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    auto *plot = new Plotwane(QRect(0, 0, Window::Width, ChartHeight), m_headView);
    m_chart = plot;
    plot->setYAxisPostion(0);
    plot->setAxisColor(Utils::getHexColor(QStringLiteral("999999")));
    plot->setColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    const int max = m_richChangeModel.max.toInt();
    const int min = m_richChangeModel.min.toInt();
    plot->setMax(float(max));
    plot->setMin(float(min));
    plot->setYAxisTitles(axisTitles(max, min));
    plot->setLeftMargin(LeftMargin);
    plot->setRightMargin(RightMargin);
    plot->setTopMargin(TopMargin);
    plot->setBottomMargin(BottomMargin);
    plot->setChartData(m_chartDatas);
    const int under = int(ChartHeight - BottomMargin + 4);
    const QString first = m_chartDatas.first().dateTime.left(10);
    const QFont font = Fonts::system(12);
    grey(m_headView, first, int(LeftMargin), under, int(Utils::widthForText(first, 14, font)) + 2);
    const int today = int(Utils::widthForText(QStringLiteral("今天"), 14, font)) + 2;
    grey(m_headView, QStringLiteral("今天"), int(Window::Width - RightMargin) - today, under, today);
    grey(m_headView, QStringLiteral("金额(元)"), 10, 4, 60);
    m_tableView->setTableHeaderView(m_headView);
    // Children added to a header already on screen stay hidden until shown.
    for (QWidget *child : m_headView->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->show();
    m_headView->show();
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
    const QString values[] = {m_richChangeModel.countInvestment, m_richChangeModel.marketCap,
                              m_richChangeModel.countProfit, m_richChangeModel.todayProfit};
    const int row = qBound(0, indexPath.row, 3);
    auto *cell = new MyRichCaseStyleThreeCell;
    cell->titleLable()->setText(titles[row]);
    cell->valueLabel()->setText(QStringLiteral("%1元").arg(Utils::toFormatPriceString(values[row])));
    return cell;
}
