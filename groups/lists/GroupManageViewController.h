#pragma once

#include "groups/GroupTableScreen.h"

// The user's fund groups, three sample rows; "创建" starts the wizard.
class GroupManageViewController : public GroupTableScreen {
    Q_OBJECT
public:
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void rightAction() override;
};
