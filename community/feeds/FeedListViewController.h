#pragma once

#include "community/feeds/FeedLayoutCache.h"
#include "core/screens/PagedTableViewController.h"

#include <QHash>

#include <optional>

class Index3TableViewCell1_x;

// What the feed lists share: one item per section in feed rows, praise by item id, the comment editor, the
// author's page, the picture viewer, fund links and the item's web page. Subclasses send the list request
// (requestPage()) and hand its reply to takeListReply().
class FeedListViewController : public PagedTableViewController {
    Q_OBJECT
public:
    void refreshAction() { refresh(); }
    // What a change asks of the list: the items on show loaded again, the item at the top of the view staying where
    // it stands.
    void reloadKeepingPlace();

    void requestPraisefeed(const QString &fid);
    void cancelPraisefeed(const QString &fid);
    DynameicModel item(int index) const;
    // The index of the item with this id, or -1.
    int indexOfItem(const QString &fid) const;
    // The layout a row of the item has, made once per content.
    const FeedRowLayout &layoutFor(int index);
    // The fund page for a tapped link in a feed; anything but a fund link does nothing.
    void openLink(const QString &address);
    void pictureLoaded(const QString &fid, bool quoted, const QSize &size);
    // Changes the item in place and reloads its row.
    void updateItem(int index, const DynameicModel &item);

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

    // Whether the quoted text shows "nickname:" when the quoted item has no title.
    virtual bool quotesWithNickname() const { return true; }
    // Whether rows take the size of a loaded picture.
    virtual bool sizesPictures() const { return true; }
    // Appends a page of the list (the paging rule decides); false when the reply carries no "list".
    bool takeListReply(NetTask *task);
    void sendListTask(const NetRequest &request);
    QString listPath() const { return m_listPath; }

private:
    void sendPraise(bool praise, const QString &fid);
    void openComment(const DynameicModel &item);
    void openAuthor(const DynameicModel &item);
    void openPicture(const DynameicModel &item);

    // The item at the top of the view while the list reloads, and how far above the view's top its row began.
    struct Place {
        QString fid;
        qreal above = 0;
    };
    std::optional<Place> m_place;
    QString m_listPath;
    // The items read so far, by index: the list keeps its rows compact (a row changed in place as its item) and
    // reads an item the first time it shows.
    mutable QHash<int, DynameicModel> m_items;
    FeedLayoutCache m_layouts;
    // Items with a praise call under way: a second tap waits for the reply.
    QSet<QString> m_praising;
};
