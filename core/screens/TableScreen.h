#pragma once

#include "core/screens/FullScreenViewController.h"
#include "platform/TableView.h"

// A screen whose content is one table over the whole screen, the screen its data source and delegate.
class TableScreen : public FullScreenViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    using FullScreenViewController::FullScreenViewController;

protected:
    void resizeEvent(QResizeEvent *event) override;

    // The screen's table: it follows the screen's size.
    TableView *m_tableView = nullptr;
};
