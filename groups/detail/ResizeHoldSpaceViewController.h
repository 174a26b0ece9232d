#pragma once

#include "groups/GroupTableScreen.h"

class ResizeHoldSpaceView;

// "调仓": one blank row; tapping it brings up the rebalance sheet, which stays until the screen is left.
class ResizeHoldSpaceViewController : public GroupTableScreen {
    Q_OBJECT
public:
    ResizeHoldSpaceView *holdSpaceView() const { return m_holdSpaceView; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    ResizeHoldSpaceView *m_holdSpaceView = nullptr;
};
