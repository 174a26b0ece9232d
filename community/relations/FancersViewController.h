#pragma once

#include "community/relations/FanceInfo.h"
#include "core/screens/PagedTableViewController.h"

#include <QSet>

// A follow list ("action" "hisAttention") or a fans list ("hisFancers") of the signed-in user, or of the user
// "destId" names, page by page. Each row follows or unfollows its user on the spot and opens the user's page.
class FancersViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return myTableView(); }
    FanceInfo row(int index) const;

    void loadMoreAction() { loadMore(); }
    // The follow lists' request.
    void sendReqestData();
    // The fans lists' request.
    void sendReqestDataForHisFances();

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void requestPage() override;

private:
    void sendList(const NetRequest &request);
    QString destId();
    void follow(int index);
    QVariantMap userFields(const FanceInfo &info) const;

    // Users whose follow call is out: their button waits for the reply.
    QSet<QString> m_following;
};
