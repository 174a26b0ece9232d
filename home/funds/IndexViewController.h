/*
 * Supplies the table callbacks and the request and reply steps for the list of the base screen,
 * which also holds the loaded groups.
 */
#pragma once

#include "home/funds/FundGroupsScreen.h"

// "买什么": dated fund recommendations, six a page, each with its reason (folded to four lines) and its funds.
class IndexViewController : public FundGroupsScreen {
    Q_OBJECT
public:
    using FundGroupsScreen::didClickInView;
    // Declaring this override would hide the base overloads of the same name, hence the using
    // line.
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    // Shared by heightForRow and cellForRow so that both measure the reason at one width.
    qreal screenWidth() const;
};
