#pragma once

#include "groups/GroupTableScreen.h"

// Three sample group cards under the title its opener gives it.
class MoreGroupViewController : public GroupTableScreen {
    Q_OBJECT
public:
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
};
