/*
 * Declares a paged table screen that is its own data source and delegate, and keeps the latest
 * asset totals beside the rows held by its base class. The views are created in viewDidLoad(), and
 * the totals are replaced by the reply.
 */
#pragma once

#include "assets/funds/MyFundModel.h"
#include "core/screens/PagedTableViewController.h"
#include "trading/models/UserAsset.h"

class MyFundHeadView;
class NoDataView;

// "基金": the funds held in the real account under their totals (first page only); a fund opens its held-fund
// detail, "记录" the order records.
class MyFundsViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    MyFundHeadView *headView() const { return m_headView; }
    // Holds default values until the first fund assets reply has been read.
    const UserAsset &userAsset() const { return m_userAsset; }
    QList<MyFundModel> funds();

    void rightAction() override;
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
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;

private:
    // Sends the current page as it stands; requestFirstPage() resets the page and then calls this.
    void request();
    void requestFirstPage();
    void fillHead();

    // Null until viewDidLoad() has run, and the table callbacks use it unchecked.
    MyFundHeadView *m_headView = nullptr;
    NoDataView *m_noDataFooter = nullptr;
    QWidget *m_emptyFooter = nullptr;
    UserAsset m_userAsset;
};
