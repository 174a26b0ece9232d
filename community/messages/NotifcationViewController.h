#pragma once

#include "community/messages/MessageModel.h"
#include "core/api/CommunityApi.h"
#include "core/screens/FolioswitchDelegate.h"
#include "core/screens/PagedTableViewController.h"

// One page of the message centre: the messages of one kind, ten to a page. A page takes only the
// reply to the last list request it sent, so an older reply never lands over a newer list.
class NotifcationViewController : public PagedTableViewController, public FolioswitchDelegate {
    Q_OBJECT
public:
    QString viewTitle() const { return m_viewTitle; }
    void setViewTitle(const QString &title) { m_viewTitle = title; }
    QString viewControllerTitle() const override { return m_viewTitle; }
    void setKind(CommunityApi::MessageKind kind) { m_kind = kind; }

    TableView *tableView() const { return myTableView(); }
    MessageModel message(int index) const;
    int messageCount() const { return int(const_cast<NotifcationViewController *>(this)->dataArray().size()); }

    // The page came into view: its list starts again from page 1.
    void reload();
    void readTaskListRefresh() { refresh(); }
    void loadTaskListRefresh() { loadMore(); }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    QString m_viewTitle;
    CommunityApi::MessageKind m_kind = CommunityApi::MessageKind::All;
    QString m_listTaskId;
};
