#pragma once

#include "core/screens/PagedTableViewController.h"

// The shape the fund-group screens share: one list over the whole screen, the screen its data source and
// delegate, and cell or panel buttons that lead nowhere.
class GroupTableScreen : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }

    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    // The rows are fixed or already at hand: the list fills itself as the screen comes on.
    void viewWillAppear(bool animated) override;

    // Shows the bar's right button with `title`; `fitted` sizes it to the title, else it keeps its own frame.
    void showRightButton(const QString &title, bool fitted);

private:
};
