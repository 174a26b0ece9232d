/*
 * Runs a fund-only search on top of SearchScreen and hands one chosen fund to a callback. The base
 * asks searchRequest for the request, processTask turns the matching answer into m_fundInfoArray,
 * and the table methods draw from that array. Picking a row saves the search text, calls the
 * callback and pops the screen.
 */
#include "home/search/FundSearchViewController.h"

#include "core/api/HomeApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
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

namespace {
// The one section that ever has rows; the other two stay empty.
constexpr int FundSection = 1;
}

FundSearchViewController::FundSearchViewController() = default;

void FundSearchViewController::viewDidLoad() {
    SearchScreen::viewDidLoad();
    loadSearch(QStringLiteral("搜索基金名称/代码/首字母"), 10, 8, new FundSearchHistoryViewController);
}

NetRequest FundSearchViewController::searchRequest(const QString &text) const {
    return HomeApi::searchFund(text);
}

int FundSearchViewController::searchBarWidth() const {
    return width() - 60;
}

void FundSearchViewController::clearResults() {
    m_fundInfoArray.clear();
}

void FundSearchViewController::rightAction() {
    searchBar()->clearFocus();
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}

void FundSearchViewController::processTask(NetTask *task) {
    SearchScreen::processTask(task);
    if (task->ident != HomeApi::SearchFundPath)
        return;
    // A slower answer to an earlier text is dropped.
    if (!answersCurrentText(task))
        return;
    m_fundInfoArray.clear();
    // A result that is not an array reads as an empty one, so the list is cleared and the message
    // reports 0 funds.
    for (const QJsonValue &item : ReplyModels::result(task->datas).toArray()) {
        SearchFundInfo fund = Utils::objectWithDictionary<SearchFundInfo>(QVariant(item));
        // `label` is not a property of SearchFundInfo, so mapping by property name leaves it out
        // and it is filled by hand.
        for (const QJsonValue &label : item.toObject().value(QLatin1StringView("label")).toArray())
            fund.label << Utils::getNotNilString(label.toVariant());
        m_fundInfoArray << fund;
    }
    sayHits(QStringLiteral("找到%1只基金").arg(m_fundInfoArray.size()));
    tableView()->reloadData();
}

int FundSearchViewController::numberOfSections(TableView *) {
    return 3;
}

int FundSearchViewController::numberOfRowsInSection(TableView *, int section) {
    if (section != FundSection || m_fundInfoArray.isEmpty())
        return 0;
    // One extra row for the heading: 4 hits make 5 rows, and row 1 shows hit 0. With no hits the
    // heading goes too.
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
    // Row 0 is the heading and cannot be picked; the last valid row equals the number of hits.
    if (m_didPick || indexPath.section != FundSection || indexPath.row < 1 || indexPath.row > m_fundInfoArray.size())
        return;
    // One pick per picker: a second tap while it goes hands nothing back.
    m_didPick = true;
    SearchHistoryStore::save(gloabSearchText());
    // The callback is moved out before it runs, so the member is already empty if the callback
    // leads back here, and whatever it captured is released when this method ends.
    const DismissProcess process = std::exchange(m_dismissProcess, nullptr);
    if (process)
        process(0, m_fundInfoArray.at(indexPath.row - 1));
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}
