#pragma once

#include "groups/GroupTableScreen.h"

#include <QHash>

class AddGroupConfirmHeader;

// The last step of creating a group: a hint, then two blocks of three funds, each under its type's share.
class AddGroupConfirmViewController : public GroupTableScreen {
    Q_OBJECT
public:
    // Every block's share of the group.
    static constexpr float BlockPercent = 40;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QHash<int, AddGroupConfirmHeader *> m_headers;
};
