/*
 * Declares a sectioned table screen whose rows, headers and footers come from the overrides below,
 * with paging and reply handling plugged into FundGroupsScreen through requestPage and
 * processTask. It also keeps pointers to an explanation view and its container, which the two
 * getters expose.
 */
#pragma once

#include "home/funds/FundGroupsScreen.h"

// A forward declaration is enough for a pointer; code that calls into the view needs its full
// header.
class MaxWithdrawView;

// "基金推荐": recommended funds grouped by investment subject, three subjects a page, with the explanation of
// the maximum drawdown laid over the screen on demand.
class MoreFundViewController : public FundGroupsScreen {
    Q_OBJECT
public:
    QWidget *maxWithDrawContainer() const { return m_maxWithDrawContainer; }
    MaxWithdrawView *maxWithdrawView() const { return m_maxWithdrawView; }

    using FundGroupsScreen::didClickInView;
    // Overriding one overload hides the base's others by name, so the using-declaration above has
    // to stay.
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    void fadeExplanation(bool in);

    // Both pointers start null, so the getters can return null early on.
    QWidget *m_maxWithDrawContainer = nullptr;
    MaxWithdrawView *m_maxWithdrawView = nullptr;
};
