#pragma once

#include "community/feeds/FeedLayoutCache.h"
#include "community/userpage/UserPageSegment.h"
#include "community/userpage/UserPagedList.h"

#include <QSize>

// The user's feeds ("动态") or viewpoints ("观点"): feed rows that open the post's page, praise and comment for a
// signed-in viewer, and show their pictures large.
class UserFeedList : public UserPagedList {
public:
    UserFeedList(AttentionUserViewController &screen, UserPageSegment segment);

    QString emptyText() const override;
    qreal heightForRow(TableView *tableView, int row) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(int row) override;
    void didClickInView(Button *btn, int row) override;

    // The reply to a praise or its withdrawal.
    void takePraise(NetTask *task);
    // A row's picture has loaded: the row grows to it.
    void pictureLoaded(const QString &fid, bool quoted, const QSize &size);
    const FeedRowLayout &layoutFor(const DynameicModel &item);

protected:
    NetRequest pageRequest(int page, int pageSize) const override;
    bool showsHud() const override { return m_kind == UserPageSegment::Feeds; }
    RowMapping rowMapping() const override;

private:
    DynameicModel item(int row) const;
    int indexOfFeed(const QString &fid) const;
    void praise(const DynameicModel &item);
    void openComment(const DynameicModel &item);

    UserPageSegment m_kind;
    FeedLayoutCache m_layouts;
};
