/*
 * Declares a table screen that serves as its own data source and delegate. The table itself is
 * inherited, while the header view and the list of days are kept here and handed out through the
 * overrides.
 */
#pragma once

#include "assets/programmes/SingleProfitDetialModel.h"
#include "core/screens/TableScreen.h"
#include "programmes/models/CaseModel.h"
#include "programmes/models/FundModel.h"

#include <QList>

class SingleDetailHeadView;

// "收益明细": one programme order's total profit over its profit by day.
class SingleDealDetailViewController : public TableScreen {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    SingleDetailHeadView *headView() const { return m_headView; }
    // Empty from each appearance until a reply has been processed.
    const QList<FundModel> &details() const { return m_details; }

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;

private:
    void requestDetails();
    SingleDetailHeadView *m_headView = nullptr;
    // Set once in viewDidLoad; requestDetails takes the orderId from it.
    CaseModel m_caseModel;
    SingleProfitDetialModel m_singleDetial;
    // One entry for each row, in the order of the reply's "detail" list.
    QList<FundModel> m_details;
};
