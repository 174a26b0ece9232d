/*
 * Keeps the paging state of list screens: the rows, the page number, the short last page and
 * whether the end was reached. A pull or a drag sets that state and calls requestPage(); the reply
 * goes through configPagedInfo(), which drops outdated rows and returns false when the items
 * should be added, then through appendPage(). A request may be answered from the cache and again
 * from the network, so cached rows are remembered and taken out when the network's arrive.
 * reloadShown() fetches the pages on show as one large page, with m_shownPages above 0 until that
 * is settled.
 */
#include "core/screens/PagedTableViewController.h"

#include "core/net/NetTask.h"

#include <QMetaProperty>
#include <QSequentialIterable>

#include <algorithm>
#include <limits>

const QString PagedTableViewController::NoMoreData = QStringLiteral("没有更多数据了");

namespace {

// Models mapped from a reply, and lists of them, have no operator== of their own: two items are the same when
// every field is. Rows kept as parsed compare by their content.
bool samePagedItem(const QVariant &a, const QVariant &b) {
    const QMetaType type = a.metaType();
    if (type != b.metaType())
        return false;
    if (a == b)
        return true;
    // For parsed JSON the comparison above is already the final word.
    if (type == QMetaType::fromType<QJsonValue>())
        return false;
    if (type.flags() & QMetaType::IsGadget) {
        const QMetaObject *meta = type.metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Recursive, so a model holding other models or lists of them is compared down to its
            // plain values.
            if (!samePagedItem(property.readOnGadget(a.constData()), property.readOnGadget(b.constData())))
                return false;
        }
        return true;
    }
    if (!QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>()))
        return false;
    const auto first = a.value<QSequentialIterable>();
    const auto second = b.value<QSequentialIterable>();
    if (first.size() != second.size())
        return false;
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (!samePagedItem(first.at(i), second.at(i)))
            return false;
    }
    return true;
}

bool samePagedList(const QVariantList &a, const QVariantList &b) {
    // Lists of different lengths are unequal, and order counts.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), samePagedItem);
}

void removePagedItems(QVariantList &list, const QVariantList &items) {
    for (const QVariant &item : items) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&item](const QVariant &shown) { return samePagedItem(shown, item); });
        // Removes one match per item, so equal rows survive: taking [A] from [A, B, A] leaves [B,
        // A]. Items not in the list are passed over.
        if (found != list.end())
            list.erase(found);
    }
}

} // namespace

void PagedTableViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    m_pageSize = 10;
    m_isRefrashAction = true;
    m_dataArray.clear();
    m_surplusArray.clear();
    m_pageSizeCacheArray.clear();
}

void PagedTableViewController::addPaging(TableView *tableView) {
    tableView->addHeaderWithCallback([this] { refresh(); });
    tableView->addFooterWithCallback([this] { loadMore(); });
    m_pagedTables.append(tableView);
}

TableView *PagedTableViewController::addPagedTable() {
    auto *table = new TableView(this);
    table->setDataSource(this);
    table->setDelegate(this);
    addPaging(table);
    setMyTableView(table);
    m_tableView = table;
    table->setGeometry(rect());
    table->show();
    return table;
}

void PagedTableViewController::setListRequests(const QStringList &idents) {
    setLoadRequests(idents, [this] { refresh(); });
}

void PagedTableViewController::refresh() {
    // The rows on show stay until the reply comes; only the page number and flags are reset here.
    refreshActionWithCurrentPage(m_currentPage);
    requestPage();
}

void PagedTableViewController::loadMore() {
    // While a reloadShown() is out, m_currentPage is 1 for the time being and can't be counted up,
    // so the drag is just ended. It is ended too when the list has no further page, as no reply
    // would come to do it.
    if (m_shownPages > 0 || !loadMoreActionWithCurrentPage(m_currentPage, m_surplusArray, m_atEnd)) {
        endRefreshing();
        return;
    }
    requestPage();
}

void PagedTableViewController::reloadShown() {
    if (m_dataArray.isEmpty()) {
        refresh();
        return;
    }
    m_shownPages = qMax(1, m_currentPage);
    m_isRefrashAction = true;
    m_currentPage = 1;
    const int size = m_pageSize;
    // At page 3 with a size of 10, this asks for page 1 with a size of 30. requestPage() has to
    // read the size while it runs, as it is put back right after.
    m_pageSize = size * m_shownPages;
    requestPage();
    m_pageSize = size;
}

void PagedTableViewController::forgetItems() {
    m_shownPages = 0;
    m_atEnd = false;
    // The arrays are emptied before the table reloads. Nothing is requested here, so the caller
    // has to ask for new content.
    m_dataArray.clear();
    m_surplusArray.clear();
    m_pageSizeCacheArray.clear();
    m_currentPage = 1;
    if (m_myTableView)
        m_myTableView->reloadData();
}

void PagedTableViewController::didClickInView(Button *, QWidget *, const IndexPath &) {}

void PagedTableViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // The pull indicators end only after the base class has handled the reply.
    endRefreshing();
}

bool PagedTableViewController::skipsRepeatedReply(const NetTask *task) const {
    // Replies to paged requests are never skipped as repeats: even an unchanged one has to settle
    // the paging state, such as m_shownPages. A request counts as paged once configPagedInfo() has
    // seen a reply to it.
    return !m_pagedIdents.contains(task->ident) && FullScreenViewController::skipsRepeatedReply(task);
}

void PagedTableViewController::processTaskError(NetTask *task) {
    // The pages on show stay as they were, and so does the page the list is at.
    if (m_shownPages > 0 && m_pagedIdents.contains(task->ident)) {
        // After a failed reload of three pages the list is back at page 3, so the next drag asks
        // for page 4 and not page 2.
        m_currentPage = m_shownPages;
        m_shownPages = 0;
    }
    FullScreenViewController::processTaskError(task);
    endRefreshing();
}

void PagedTableViewController::taskLetGo(const NetTask *task) {
    FullScreenViewController::taskLetGo(task);
    // A task dropped without an answer reaches neither handler above, so the indicators are ended
    // here.
    endRefreshing();
}

bool PagedTableViewController::keepsShownContent(const NetTask &task) const {
    const auto showsRows = [](const TableView *table) {
        for (int section = 0; table && section < table->numberOfSections(); ++section) {
            if (table->numberOfRowsInSection(section) > 0)
                return true;
        }
        return false;
    };
    // One row in any section of any paged table is enough; otherwise the base class decides.
    const bool rowsOnShow =
        m_pagedIdents.contains(task.ident) &&
        (showsRows(m_myTableView) || std::any_of(m_pagedTables.cbegin(), m_pagedTables.cend(), showsRows));
    return rowsOnShow || FullScreenViewController::keepsShownContent(task);
}

void PagedTableViewController::endRefreshing() {
    QList<QPointer<TableView>> tables = m_pagedTables;
    // m_myTableView need not have gone through addPaging(), so it is added here and may be listed
    // twice. Entries are null for tables since destroyed.
    tables.append(m_myTableView);
    for (TableView *table : std::as_const(tables)) {
        if (!table)
            continue;
        table->headerEndRefreshing();
        table->footerEndRefreshing();
    }
}

// Section headers and footers vanish unless a list screen sizes them.
qreal PagedTableViewController::heightForHeader(TableView *, int) {
    return std::numeric_limits<float>::min();
}

qreal PagedTableViewController::heightForFooter(TableView *, int) {
    return std::numeric_limits<float>::min();
}

void PagedTableViewController::refreshActionWithCurrentPage(int &currentPage) {
    currentPage = 1;
    m_isRefrashAction = true;
    // A screen may pass a page counter of its own; only a refresh of the main list cancels a
    // pending reloadShown().
    if (&currentPage == &m_currentPage)
        m_shownPages = 0;
}

bool PagedTableViewController::loadMoreActionWithCurrentPage(int &currentPage, const QVariantList &surplusArray,
                                                             bool atEnd) {
    // A remainder means the last page was short. With 23 items and a size of 10, page 3 leaves 3
    // items in it, so the next drag asks for nothing and the page number stays.
    if (atEnd || !surplusArray.isEmpty()) {
        sayNoMoreData();
        return false;
    }
    if (HUD())
        HUD()->show(true);
    m_isRefrashAction = false;
    ++currentPage;
    return true;
}

bool PagedTableViewController::configPagedInfo(const QVariantList &resonsArray, QVariantList &dataArray,
                                               QVariantList &surplusArray, QVariantList &pageSizeCacheArray,
                                               int &currentPage, NetTask *task, bool *atEnd) {
    const bool fromCache = task && task->isDataFromCache;
    if (task)
        m_pagedIdents.insert(task->ident);
    if (atEnd && !resonsArray.isEmpty())
        *atEnd = false;
    // New data is decided by content: a page as long as the short remainder but with other items replaces it.
    if (!resonsArray.isEmpty() && !samePagedList(resonsArray, surplusArray)) {
        setShowNoData(false);
        m_saidNoMoreData = false;
        if (currentPage == 1) {
            surplusArray.clear();
            dataArray.clear();
        } else {
            // The short page is coming again with other items, so its old rows go first; otherwise
            // those in both replies would show twice.
            removePagedItems(dataArray, surplusArray);
            surplusArray.clear();
        }
        // The network's reply replaces what the cache gave: cached rows X, Y are removed before
        // the caller adds X, Y, Z. A cached reply leaves the record alone.
        if (!fromCache) {
            removePagedItems(dataArray, pageSizeCacheArray);
            pageSizeCacheArray.clear();
        }
        return false;
    }
    if (!resonsArray.isEmpty()) {
        // The remainder is already on show. A refresh that brings the same first page is no
        // attempt to go further, so it stays quiet.
        if (!fromCache && !(currentPage == 1 && m_isRefrashAction))
            sayNoMoreData();
        return true;
    }
    if (!fromCache && !dataArray.isEmpty())
        sayNoMoreData();
    // An empty page ends the list; past the last full one, the list is at the page before.
    if (!fromCache) {
        // With 20 items and a size of 10, page 3 comes back empty: the page number returns to 2
        // and the end is noted. An empty cached reply proves no end, so it changes neither.
        if (!m_isRefrashAction && currentPage > 1)
            --currentPage;
        if (atEnd)
            *atEnd = true;
    }
    if (m_isRefrashAction) {
        setShowNoData(true);
        dataArray.clear();
        if (m_myTableView)
            m_myTableView->reloadData();
    }
    return true;
}

// Once per end reached: further drags against the same end stay quiet until the list changes.
void PagedTableViewController::sayNoMoreData() {
    if (m_saidNoMoreData)
        return;
    m_saidNoMoreData = true;
    showAlert(NoMoreData);
}

bool PagedTableViewController::configPagedInfo(const QVariantList &resonsArray, NetTask *task) {
    // A reloadShown() reply spans several pages, so it isn't compared with the remainder but
    // replaces all rows. m_shownPages stays set, because appendPage() needs it to work out the
    // page.
    if (m_shownPages > 0 && !resonsArray.isEmpty()) {
        // The pages on show, all anew.
        if (task)
            m_pagedIdents.insert(task->ident);
        setShowNoData(false);
        m_saidNoMoreData = false;
        m_dataArray.clear();
        m_surplusArray.clear();
        if (!task || !task->isDataFromCache)
            m_pageSizeCacheArray.clear();
        return false;
    }
    const bool done =
        configPagedInfo(resonsArray, m_dataArray, m_surplusArray, m_pageSizeCacheArray, m_currentPage, task, &m_atEnd);
    // An empty network reply also finishes a reloadShown(); after a cached one, the network's is
    // still awaited.
    if (done && task && !task->isDataFromCache)
        m_shownPages = 0;
    return done;
}

bool PagedTableViewController::skipMissingResult(const QJsonValue &result) {
    // Only an absent or null result counts as missing; an empty list has to go through
    // configPagedInfo(). True tells the caller to stop.
    if (!result.isUndefined() && !result.isNull())
        return false;
    if (m_currentPage == 1 && m_isRefrashAction) {
        setShowNoData(true);
        if (m_myTableView)
            m_myTableView->reloadData();
    }
    return true;
}

void PagedTableViewController::appendPage(const QVariantList &items, NetTask *task) {
    const bool fromCache = task && task->isDataFromCache;
    m_dataArray.append(items);
    if (m_shownPages > 0) {
        // The pages on show came in one: the list is at their last, short or full, as if they had come one by one.
        const qsizetype full = items.size() / m_pageSize;
        const qsizetype rest = items.size() % m_pageSize;
        m_currentPage = int(qMax<qsizetype>(1, full + (rest > 0 ? 1 : 0)));
        m_surplusArray = rest > 0 ? items.mid(full * m_pageSize) : QVariantList();
        m_atEnd = items.size() < qsizetype(m_shownPages) * m_pageSize && rest == 0;
        // Kept after a cached reply, so the network's reply is treated as several pages too.
        if (!fromCache)
            m_shownPages = 0;
    } else if (items.size() < m_pageSize) {
        // A page shorter than the size is the last one; its items kept here make loadMore() stop.
        m_surplusArray.append(items);
    }
    // Remembered so that configPagedInfo() can take these rows out when the network's reply
    // arrives.
    if (fromCache)
        m_pageSizeCacheArray.append(items);
    if (m_myTableView)
        m_myTableView->reloadData();
}
