/*
 * Declares a screen that answers its table's questions from a list of its own. The request goes
 * out when the view loads, processTask fills the list, and the overrides read it from then on.
 */
#pragma once

#include "core/screens/PagedTableViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "funds/models/ManagerInfo.h"

// The managers the fund has had, each opening the site's page about them.
class ManagerInfoViewController : public PagedTableViewController {
    Q_OBJECT
public:
    ManagerInfoViewController();

    TableView *tableView() const { return m_tableView; }
    const QList<ManagerInfo> &managers() const { return m_managers; }
    // The site's page about one manager of this fund.
    QString managerPageAddress(const ManagerInfo &manager);

    // Asks for the managers of the passed fund; the list changes only when the reply reaches
    // processTask.
    void sendReqestData();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;

private:
    DepositionPlan_FundInfo fundInfo();

    // Row count and cells both come from here, so the table must be reloaded after a change. Empty
    // until the first reply.
    QList<ManagerInfo> m_managers;
};
