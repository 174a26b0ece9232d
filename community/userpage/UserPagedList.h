#pragma once

#include "core/net/NetRequest.h"
#include "core/net/RowMapping.h"

#include <QJsonValue>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class AttentionUserViewController;
class Button;
class NetTask;
class TableView;
class TableViewCell;
struct IndexPath;

// One paged list of the user page (its feeds, viewpoints or questions): the items read so far with their paging,
// the request for a page and the rows the table shows of it below the segments.
class UserPagedList {
public:
    struct Segment {
        QVariantList items;
        QVariantList surplus;
        QVariantList cache;
        int page = 1;
        // Its last page came empty.
        bool atEnd = false;
    };

    explicit UserPagedList(AttentionUserViewController &screen);
    virtual ~UserPagedList() = default;
    UserPagedList(const UserPagedList &) = delete;
    UserPagedList &operator=(const UserPagedList &) = delete;

    const Segment &segment() const { return m_segment; }
    int count() const { return int(m_segment.items.size()); }
    bool isEmpty() const { return m_segment.items.isEmpty(); }
    void clear() { m_segment = Segment(); }
    // The first page again, the next page, the page the list is at, or the first page of an empty list.
    void refresh();
    void loadMore();
    void request();
    void requestFirstPage();
    // A page of the list; false when the reply held none.
    bool take(NetTask *task);

    // The footer's words while the list is empty.
    virtual QString emptyText() const = 0;
    virtual qreal heightForRow(TableView *tableView, int row) = 0;
    virtual TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) = 0;
    virtual void didSelectRow(int row) { Q_UNUSED(row) }
    virtual void didClickInView(Button *btn, int row) = 0;

protected:
    // The request of a page, and whether it shows the HUD.
    virtual NetRequest pageRequest(int page, int pageSize) const = 0;
    virtual bool showsHud() const { return false; }
    // Where a reply's list lies and how the road reads it into the list's rows.
    virtual RowMapping rowMapping() const = 0;

    AttentionUserViewController &m_screen;
    Segment m_segment;
};
