/*
 * Runs the paging shared by the user page's lists: it sends the request for a page through the
 * screen and files the rows of the reply in the segment. The screen is handed the segment's page
 * number and side lists both before a request and when a reply arrives.
 */
#include "community/userpage/UserPagedList.h"

#include "community/userpage/AttentionUserViewController.h"
#include "core/net/NetTask.h"
#include "platform/TableView.h"

UserPagedList::UserPagedList(AttentionUserViewController &screen)
    : m_screen(screen) {}

void UserPagedList::refresh() {
    m_screen.refreshActionWithCurrentPage(m_segment.page);
    request();
}

void UserPagedList::loadMore() {
    if (m_screen.loadMoreActionWithCurrentPage(m_segment.page, m_segment.surplus, m_segment.atEnd))
        request();
    else if (m_screen.myTableView())
        m_screen.myTableView()->footerEndRefreshing();
}

void UserPagedList::request() {
    NetTask *task = m_screen.send(pageRequest(m_segment.page, m_screen.pageSize()), showsHud(), rowMapping());
    task->backs.insert(QStringLiteral("tuserId"), m_screen.userId());
}

void UserPagedList::requestFirstPage() {
    m_segment.page = 1;
    request();
}

bool UserPagedList::take(NetTask *task) {
    const QJsonValue list = rowMapping().listIn(task->datas);
    // An empty array passes this test and goes on to the paging; just a missing or null list stops
    // here.
    if (list.isUndefined() || list.isNull())
        return false;
    const QVariantList &items = task->rows;
    if (m_screen.configPagedInfo(items, m_segment.items, m_segment.surplus, m_segment.cache, m_segment.page, task,
                                 &m_segment.atEnd))
        return false;
    m_segment.items.append(items);
    // A short page is kept in both lists: with a page size of 20, a reply of 13 rows adds 13 to
    // the items and 13 to the surplus.
    if (items.size() < m_screen.pageSize())
        m_segment.surplus.append(items);
    if (task->isDataFromCache)
        m_segment.cache.append(items);
    return true;
}
