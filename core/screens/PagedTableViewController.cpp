#include "core/screens/PagedTableViewController.h"

#include "core/net/NetTask.h"

#include <limits>

const QString PagedTableViewController::NoMoreData = QStringLiteral("没有更多数据了");

void PagedTableViewController::viewDidLoad()
{
    FullScreenViewController::viewDidLoad();
    m_pageSize = 10;
    m_isRefrashAction = true;
    m_dataArray.clear();
    m_surplusArray.clear();
    m_pageSizeCacheArray.clear();
}

void PagedTableViewController::resizeEvent(QResizeEvent *event)
{
    FullScreenViewController::resizeEvent(event);
    if (m_screenTable)
        m_screenTable->setGeometry(rect());
}

void PagedTableViewController::addPaging(TableView *tableView)
{
    tableView->addHeaderWithCallback([this] { refresh(); });
    tableView->addFooterWithCallback([this] { loadMore(); });
    m_pagedTables.append(tableView);
}

TableView *PagedTableViewController::addPagedTable()
{
    auto *table = new TableView(this);
    table->setDataSource(this);
    table->setDelegate(this);
    addPaging(table);
    setMyTableView(table);
    m_screenTable = table;
    table->setGeometry(rect());
    table->show();
    return table;
}

void PagedTableViewController::refresh()
{
    refreshActionWithCurrentPage(m_currentPage);
    requestPage();
}

void PagedTableViewController::loadMore()
{
    loadMoreActionWithCurrentPage(m_currentPage, m_surplusArray);
    requestPage();
}

void PagedTableViewController::didClickInView(Button *, QWidget *, const IndexPath &)
{
}

void PagedTableViewController::processTask(NetTask *task)
{
    FullScreenViewController::processTask(task);
    endRefreshing();
}

void PagedTableViewController::processTaskError(NetTask *task)
{
    FullScreenViewController::processTaskError(task);
    endRefreshing();
}

void PagedTableViewController::endRefreshing()
{
    QList<QPointer<TableView>> tables = m_pagedTables;
    tables.append(m_myTableView);
    for (TableView *table : std::as_const(tables)) {
        if (!table)
            continue;
        table->headerEndRefreshing();
        table->footerEndRefreshing();
    }
}

// Section headers and footers vanish unless a list screen sizes them.
qreal PagedTableViewController::heightForHeader(TableView *, int)
{
    return std::numeric_limits<float>::min();
}

qreal PagedTableViewController::heightForFooter(TableView *, int)
{
    return std::numeric_limits<float>::min();
}

void PagedTableViewController::refreshActionWithCurrentPage(int &currentPage)
{
    currentPage = 1;
    m_isRefrashAction = true;
}

void PagedTableViewController::loadMoreActionWithCurrentPage(int &currentPage, const QVariantList &surplusArray)
{
    if (HUD())
        HUD()->show(true);
    m_isRefrashAction = false;
    // A short last page is asked for again, in case it has grown.
    if (surplusArray.isEmpty())
        ++currentPage;
}

bool PagedTableViewController::configPagedInfo(const QVariantList &resonsArray, QVariantList &dataArray,
                                               QVariantList &surplusArray, QVariantList &pageSizeCacheArray,
                                               int &currentPage, NetTask *task)
{
    const bool fromCache = task && task->isDataFromCache;
    // New data is decided by content: a page as long as the short remainder but with other items replaces it.
    if (!resonsArray.isEmpty() && resonsArray != surplusArray) {
        setShowNoData(false);
        if (currentPage == 1) {
            surplusArray.clear();
            dataArray.clear();
        } else {
            for (const QVariant &item : std::as_const(surplusArray))
                dataArray.removeOne(item);
            surplusArray.clear();
        }
        if (!fromCache) {
            for (const QVariant &item : std::as_const(pageSizeCacheArray))
                dataArray.removeOne(item);
            pageSizeCacheArray.clear();
        }
        return false;
    }
    if (!resonsArray.isEmpty()) {
        if (!fromCache && !(currentPage == 1 && m_isRefrashAction))
            showAlert(NoMoreData);
        return true;
    }
    if (!fromCache && !dataArray.isEmpty())
        showAlert(NoMoreData);
    if (m_isRefrashAction) {
        setShowNoData(true);
        dataArray.clear();
        if (m_myTableView)
            m_myTableView->reloadData();
    }
    return true;
}

bool PagedTableViewController::configPagedInfo(const QVariantList &resonsArray, NetTask *task)
{
    return configPagedInfo(resonsArray, m_dataArray, m_surplusArray, m_pageSizeCacheArray, m_currentPage, task);
}

void PagedTableViewController::appendPage(const QVariantList &items, NetTask *task)
{
    m_dataArray.append(items);
    if (items.size() < m_pageSize)
        m_surplusArray.append(items);
    if (task && task->isDataFromCache)
        m_pageSizeCacheArray.append(items);
    if (m_myTableView)
        m_myTableView->reloadData();
}
