#pragma once

#include "groups/GroupTableScreen.h"

class AddGroupHeader;

// The first step of creating a group: the step header, the group's name and its investment idea. "下一步"
// goes on to the second step; nothing typed here is read or handed on.
class AddGroup1ViewController : public GroupTableScreen {
    Q_OBJECT
public:
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void rightAction() override;

private:
    AddGroupHeader *m_header = nullptr;
    QWidget *m_band = nullptr;
};
