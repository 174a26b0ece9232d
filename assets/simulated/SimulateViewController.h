/*
 * Declares a table screen fed by one stored account: request() asks for it, processTask() stores
 * it, and the table overrides answer from it. The overrides share holdingCount(), which keeps row
 * count, header and footer in step.
 */
#pragma once

#include "assets/simulated/SimulateModels.h"
#include "core/screens/PagedTableViewController.h"

#include <QPointer>

class MoreFundHeadView;

// "模拟交易": the signed-in user's simulated account, its summary and the funds held. A holding opens its detail,
// "记录" the simulated orders. One reply, no paging; pull to refresh asks again.
class SimulateViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return myTableView(); }
    const SimulateAccount &simulateAccount() const { return m_simulateAccount; }
    bool hasAccount() const { return m_hasAccount; }

    // Can be called again at any time after loading; each reply replaces the whole account.
    void request();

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
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void leftAction() override;
    void rightAction() override;

private:
    // Use this rather than fund_list.size(), so that the count stays 0 until a reply has been
    // stored.
    qsizetype holdingCount() const { return m_hasAccount ? m_simulateAccount.fund_list.size() : 0; }

    SimulateAccount m_simulateAccount;
    bool m_hasAccount = false;
    // QPointer turns null when its widget is deleted, so the next header or footer call builds a
    // new view instead of returning a dangling one.
    QPointer<MoreFundHeadView> m_holdingHeader;
    QPointer<QWidget> m_emptyHeader;
    QPointer<QWidget> m_emptyFooter;
};
