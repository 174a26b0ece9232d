#pragma once

#include "groups/GroupTableScreen.h"
#include "groups/lists/ExampleInfo.h"

#include <QList>

// "例子": a developer list of the fund-group screens; a row opens its screen by class name, titled like the row.
class ExampleTableViewController : public GroupTableScreen {
    Q_OBJECT
public:
    // Put before a row's class name to name the screen in the registry.
    static const QString ModulePrefix;

    const QList<ExampleInfo> &examples() const { return m_dataArray; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QList<ExampleInfo> m_dataArray;
};
