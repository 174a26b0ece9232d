#pragma once

#include "community/relations/RecommentUserInfo.h"
#include "core/screens/PagedTableViewController.h"

#include <QList>

// "推荐关注": users a new user may follow, all ticked at first. "立即进入" follows the ticked ones in one request
// and closes the screen; from then on the user is no longer new ("is_first" "2", kept in the session archive).
class RecommendAttentionViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return myTableView(); }
    const QList<RecommentUserInfo> &attentionUserArray() const { return m_attentionUserArray; }
    // The ids of the ticked users, in order, joined with ",".
    QString tickedIds() const;

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void leftAction() override;
    void keyBack() override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    // No longer new: noted and archived.
    void requestSuggestions();
    void finishFirstVisit();

    QList<RecommentUserInfo> m_attentionUserArray;
    bool m_sending = false;
};
