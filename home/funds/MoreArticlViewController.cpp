/*
 * Loads news articles page by page and shows them as rows. A reply reaches processTask, which
 * stops on a missing result, then offers the page to configPagedInfo and appends it if that
 * returns false. With no data the table has zero rows and a footer as high as the screen that
 * holds nodataView. Tapping a row opens the web screen with the article's id.
 */
#include "home/funds/MoreArticlViewController.h"

#include "core/api/HomeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "funds/detail/FundScreens.h"
#include "home/funds/IndexFundTableViewCell2_x.h"
#include "home/funds/PageItems.h"
#include "home/models/IndexArticleInfo.h"
#include "platform/NavigationController.h"

#include <limits>

void MoreArticlViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("基金资讯"));
    addPagedTable();
    // Set before refresh() because requestPage reads the page size.
    setPageSize(20);
    setListRequests({HomeApi::ArticlesPath});
    refresh();
}

void MoreArticlViewController::requestPage() {
    DataCenter::datacenter()->requestServer(constructNetTask(HomeApi::articles(currentPage(), pageSize())));
}

void MoreArticlViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != HomeApi::ArticlesPath)
        return;
    const QJsonValue result = ReplyModels::result(task->datas);
    if (skipMissingResult(result))
        return;
    const QVariantList items = pageItems<IndexArticleInfo>(result);
    if (!configPagedInfo(items, task))
        appendPage(items, task);
}

int MoreArticlViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : int(dataArray().size());
}

TableViewCell *MoreArticlViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell =
        static_cast<IndexFundTableViewCell2_x *>(tableView->dequeueReusableCell(IndexFundTableViewCell2_x::Identifier));
    if (!cell)
        cell = new IndexFundTableViewCell2_x;
    cell->setArticle(dataArray().at(indexPath.row).value<IndexArticleInfo>());
    return cell;
}

qreal MoreArticlViewController::heightForRow(TableView *, const IndexPath &) {
    return 100;
}

qreal MoreArticlViewController::heightForFooter(TableView *, int) {
    // The smallest positive float leaves the footer practically without height while staying above
    // zero.
    return showNoData() ? height() : std::numeric_limits<float>::min();
}

QWidget *MoreArticlViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}

void MoreArticlViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    NavigationController *nav = navigationController();
    // Checked before at() below, which requires a row in range.
    if (!nav || indexPath.row >= dataArray().size())
        return;
    // The screen is created by name and the result can be null, in which case the tap does
    // nothing.
    FullScreenViewController *web = createScreen(QStringLiteral("WebViewController"));
    if (!web)
        return;
    web->setBuilder(QStringLiteral("shouldLogin"));
    web->setPassDic(
        {{QStringLiteral("article_id"), dataArray().at(indexPath.row).value<IndexArticleInfo>().article_id}});
    nav->pushViewController(web, true);
}
