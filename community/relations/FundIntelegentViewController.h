#pragma once

#include "community/models/FundIntelegent.h"
#include "core/screens/PagedTableViewController.h"

#include <QList>

// "基金达人": the featured experts, one section each, with their profit, latest trade and a follow button. The
// list comes in one reply and is asked for again after each follow or unfollow.
class FundIntelegentViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static constexpr qreal RowHeight = 173;

    TableView *tableView() const { return myTableView(); }
    FundIntelegent expert(int index) const;
    int expertCount() const { return int(const_cast<FundIntelegentViewController *>(this)->dataArray().size()); }

    void sendReqestData();
    // The latest-trade area of the expert at `index` was tapped.
    void orderTouchEvent(int index);

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void follow(const FundIntelegent &expert);

    // The expert whose follow call is out: the buttons wait for its reply.
    QString m_following;
};
