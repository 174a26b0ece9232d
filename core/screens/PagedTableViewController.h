#pragma once

#include "core/screens/TableScreen.h"
#include "core/widgets/ActionInCellDelegate.h"

#include <QJsonValue>
#include <QPointer>
#include <QSet>
#include <QVariantList>

// The base of list screens that load a server list page by page, with pull-to-refresh and load-more. A screen
// sends its request for currentPage() in requestPage(); refresh(), loadMore() and reloadShown() choose the page. One
// rule (configPagedInfo) decides per reply whether the list is replaced, extended, left alone or emptied; it copes
// with a GET answered twice (cached copy first). A list whose last page came short or empty has reached its end: it
// asks for no further page until it is refreshed.
class PagedTableViewController : public TableScreen, public ActionInCellDelegate {
    Q_OBJECT
public:
    static const QString NoMoreData;

    using TableScreen::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page) { m_currentPage = page; }
    int pageSize() const { return m_pageSize; }
    void setPageSize(int size) { m_pageSize = size; }
    QVariantList &dataArray() { return m_dataArray; }
    const QVariantList &dataArray() const { return m_dataArray; }
    QVariantList &surplusArray() { return m_surplusArray; }
    QVariantList &pageSizeCacheArray() { return m_pageSizeCacheArray; }
    TableView *myTableView() const { return m_myTableView; }
    void setMyTableView(TableView *tableView) { m_myTableView = tableView; }
    bool isRefrashAction() const { return m_isRefrashAction; }

    // The list's own requests: until a page has come, their failure covers the list with the error view, whose retry
    // refreshes the list.
    void setListRequests(const QStringList &idents);
    // Page 1 again.
    void refresh();
    // The next page; nothing once the list has reached its end.
    void loadMore();
    // Every page on show asked for again in one request, the list staying at its page: what a list does when it
    // learns of a change, so the user keeps their place.
    void reloadShown();
    // An empty list on screen, as after a sign-out: nothing it held stays.
    void forgetItems();

    void refreshActionWithCurrentPage(int &currentPage);
    // False when the list has reached its end, a short last page kept as `surplusArray` or a page that came empty
    // (`atEnd`): the caller then asks for nothing, the footer's spinner stops, and the end is said once.
    bool loadMoreActionWithCurrentPage(int &currentPage, const QVariantList &surplusArray, bool atEnd = false);
    // True: stop, the reply changes nothing more. False: append the new items (appendPage() does it). A later page
    // that came empty sets `atEnd` (when given) and leaves the page counter at the last page that held items; any
    // new items clear it.
    bool configPagedInfo(const QVariantList &resonsArray, QVariantList &dataArray, QVariantList &surplusArray,
                         QVariantList &pageSizeCacheArray, int &currentPage, NetTask *task, bool *atEnd = nullptr);
    // The same rule on the screen's own list (dataArray()) and page.
    bool configPagedInfo(const QVariantList &resonsArray, NetTask *task);
    // A reply without any result changes nothing, except on the first page of a refresh, which then has no data.
    // True when `result` is missing.
    bool skipMissingResult(const QJsonValue &result);
    // The convention after configPagedInfo() answered false: the items join the list, a short page is
    // remembered as surplus, a cached page as cache; then the table reloads.
    void appendPage(const QVariantList &items, NetTask *task);

    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    // A page's fresh reply counts even when it repeats the cached copy: it ends the list or confirms the page.
    bool skipsRepeatedReply(const NetTask *task) const override;
    // A page that will never come stops the table's spinners as a reply would.
    void taskLetGo(const NetTask *task) override;
    // The rows on show stay through a failed page of their list, whatever the screen set as its load requests.
    bool keepsShownContent(const NetTask &task) const override;

    // Sends the list request for currentPage() and pageSize().
    virtual void requestPage() {}
    // The table's pull-to-refresh and load-more page the list; its spinners stop at any reply.
    void addPaging(TableView *tableView);
    // The list's table over the whole screen, paged, following the screen's size.
    TableView *addPagedTable();

private:
    void endRefreshing();
    void sayNoMoreData();

    int m_currentPage = 1;
    int m_pageSize = 10;
    QVariantList m_dataArray;
    QVariantList m_surplusArray;
    QVariantList m_pageSizeCacheArray;
    QPointer<TableView> m_myTableView;
    QList<QPointer<TableView>> m_pagedTables;
    bool m_isRefrashAction = true;
    bool m_saidNoMoreData = false;
    bool m_atEnd = false;
    // The pages a reloadShown() asked for in one, until its fresh reply has come; 0 otherwise.
    int m_shownPages = 0;
    // The paths whose replies went through the paging rule.
    QSet<QString> m_pagedIdents;
};
