#pragma once

#include "core/screens/PagedTableViewController.h"
#include "programmes/models/CaseModel.h"
#include "trading/models/UserAsset.h"

class MyRichHeadView;
class NoDataView;

// "我购买的组合": the bought programme orders under their totals, ten at a time; the header leads to the profit by
// day, "交易明细" to the order records, a card to its order.
class MyCombinedViewController : public PagedTableViewController {
    Q_OBJECT
public:
    TableView *tableView() const { return m_tableView; }
    MyRichHeadView *headView() const { return m_headView; }
    const UserAsset &userAsset() const { return m_userAsset; }
    QList<CaseModel> orders();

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
    void requestPage() override;

private:
    void fillHead();
    void headViewButtonEvent();
    void push(const QString &className, const QVariant &passValue = {});

    MyRichHeadView *m_headView = nullptr;
    QWidget *m_ordersHeader = nullptr;
    NoDataView *m_noDataFooter = nullptr;
    UserAsset m_userAsset;
    // Coming back from a screen this one opened keeps the list as it was.
    bool m_isPushBack = false;
};
