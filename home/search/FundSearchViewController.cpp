#include "home/search/FundSearchViewController.h"

#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "funds/detail/CellKit.h"
#include "home/search/FundSearchHistoryViewController.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchHistoryPanel.h"
#include "home/search/SearchHistoryStore.h"
#include "home/search/SearchHitCells.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ViewOwner.h"

#include <QJsonArray>

const QString FundSearchViewController::SearchPath = QStringLiteral("search/Fund");

namespace {
constexpr int FundSection = 1;
}

FundSearchViewController::FundSearchViewController() = default;

void FundSearchViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = CellKit::table(this);
    setMyTableView(m_tableView);
    // Made after the screen may already be on show and sized.
    m_tableView->setGeometry(rect());
    m_tableView->show();
    m_tableView->setTableFooterView(new QWidget);
    connect(m_tableView, &ScrollView::didScroll, this, [this] {
        if (m_tableView->isDragging() && m_searchBar)
            m_searchBar->clearFocus();
    });

    leftbtn()->setFixedSize(0, 0);
    leftbtn()->hide();
    rightBtn()->setText(QStringLiteral("取消"));
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    // The bar lays its items out again at their new sizes.
    navigationItem()->setLeftItem(leftbtn());
    navigationItem()->setRightItem(rightBtn());

    m_searchBar = new SearchBar(QStringLiteral("搜索基金名称/代码/首字母"), 10);
    ViewOwner::tie(m_searchBar, this);
    // The bar takes the keyboard only when tapped, never as focus passes on from the screen it was pushed over.
    m_searchBar->setFocusPolicy(Qt::ClickFocus);
    connect(m_searchBar, &QLineEdit::textChanged, this, &FundSearchViewController::textDidChange);
    m_historyPanel = new SearchHistoryPanel(new FundSearchHistoryViewController, m_searchBar, this);
    connect(m_historyPanel, &SearchHistoryPanel::runText, this, &FundSearchViewController::runText);
    m_historyPanel->showOverResults();
}

void FundSearchViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    if (!m_tableView)
        return;
    m_tableView->setGeometry(rect());
    if (m_historyPanel->isShown())
        m_historyPanel->showOverResults();
}

void FundSearchViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    m_searchBar->showInBar(navigationController(), 8, width() - 60);
}

void FundSearchViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    m_searchBar->clearFocus();
    m_searchBar->removeFromBar();
}

void FundSearchViewController::rightAction() {
    m_searchBar->clearFocus();
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}

void FundSearchViewController::runText(const QString &text) {
    {
        const QSignalBlocker blocker(m_searchBar);
        m_searchBar->setText(text);
    }
    m_searchBar->clearFocus();
    textDidChange(text);
}

void FundSearchViewController::textDidChange(const QString &text) {
    m_gloabSearchText = text;
    if (text.isEmpty()) {
        m_historyPanel->showOverResults();
        m_historyPanel->reloadFromStore();
        m_fundInfoArray.clear();
        m_tableView->reloadData();
        return;
    }
    User *user = User::shareInstance();
    QVariantMap params{{QStringLiteral("text"), text},
                       {QStringLiteral("pageSize"), QStringLiteral("10")},
                       {QStringLiteral("userId"), Utils::getNotNilString(user->userId)},
                       {QStringLiteral("userAuthStr"), Utils::getNotNilString(user->userAuthStr)}};
    DataCenter::datacenter()->requestServer(constructNetTask(SearchPath, params));
    m_historyPanel->removeFromResults();
}

void FundSearchViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != SearchPath)
        return;
    // A slower answer to an earlier text is dropped.
    if (task->params.value(QStringLiteral("text")).toString() != m_gloabSearchText || m_gloabSearchText.isEmpty())
        return;
    m_fundInfoArray.clear();
    for (const QJsonValue &item : ReplyModels::result(task->datas).toArray()) {
        SearchFundInfo fund = Utils::objectWithDictionary<SearchFundInfo>(QVariant(item));
        for (const QJsonValue &label : item.toObject().value(QLatin1StringView("label")).toArray())
            fund.label << Utils::getNotNilString(label.toVariant());
        m_fundInfoArray << fund;
    }
    m_tableView->reloadData();
}

int FundSearchViewController::numberOfSections(TableView *) {
    return 3;
}

int FundSearchViewController::numberOfRowsInSection(TableView *, int section) {
    if (section != FundSection || m_fundInfoArray.isEmpty())
        return 0;
    return int(m_fundInfoArray.size()) + 1;
}

qreal FundSearchViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0.1 : 10;
}

qreal FundSearchViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row == 0 ? SearchHitCells::HeadingHeight : SearchHitCells::HitHeight;
}

TableViewCell *FundSearchViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return SearchHitCells::heading(tableView, QString());
    return SearchHitCells::fundHit(tableView, m_fundInfoArray.at(indexPath.row - 1), this, indexPath, false);
}

void FundSearchViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (m_didPick || indexPath.section != FundSection || indexPath.row < 1 || indexPath.row > m_fundInfoArray.size())
        return;
    // One pick per picker: a second tap while it goes hands nothing back.
    m_didPick = true;
    SearchHistoryStore::save(m_gloabSearchText);
    const DismissProcess process = std::exchange(m_dismissProcess, nullptr);
    if (process)
        process(0, m_fundInfoArray.at(indexPath.row - 1));
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}
