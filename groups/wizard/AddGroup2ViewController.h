#pragma once

#include "groups/GroupTableScreen.h"

class AddGroupHeader;
class AddGroupSetp2Footer;

// The second step of creating a group: its one row opens the add-fund screen over it. The limit of twenty
// funds is a text; this step keeps no list and leads nowhere further.
class AddGroup2ViewController : public GroupTableScreen {
    Q_OBJECT
public:
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    AddGroupHeader *m_header = nullptr;
    AddGroupSetp2Footer *m_footer = nullptr;
};
