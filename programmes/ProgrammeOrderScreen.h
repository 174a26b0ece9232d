#pragma once

#include "core/screens/PagedTableViewController.h"
#include "programmes/models/PurchasePlanDetail_Info1.h"
#include "programmes/models/PurchasePlanDetail_fundInfo.h"

#include <QList>

// What the pages of one programme order share: the signed-in user refreshed once, the order fetched each time the
// page is about to show, a first section of one row, and the order's funds with a pay button on each unpaid one
// (the payment screen pays that fund alone).
class ProgrammeOrderScreen : public PagedTableViewController {
    Q_OBJECT
public:
    ProgrammeOrderScreen();
    ~ProgrammeOrderScreen() override;

    TableView *tableView() const { return m_tableView; }
    const PurchasePlanDetail_Info1 &info1() const { return m_info1; }
    const QList<PurchasePlanDetail_fundInfo> &fundInfoList() const { return m_fundInfoList; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;

    // The payment screen for the order in `passDic` ("price", "orderId" and what else the payment carries).
    static void openPayment(FullScreenViewController *screen, const QVariantMap &passDic);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;

    // The order request, sent each time the page is about to show.
    virtual NetTask *orderTask() = 0;
    // The one row of the first section.
    virtual TableViewCell *orderRow() = 0;
    // The figure a fund row shows.
    virtual QString fundFigure(const PurchasePlanDetail_fundInfo &fund) const = 0;
    // The order's reply has been taken in.
    virtual void orderChanged() {}

private:
    void requestOrder();

    QWidget *m_fundsHeader = nullptr;
    PurchasePlanDetail_Info1 m_info1;
    QList<PurchasePlanDetail_fundInfo> m_fundInfoList;
    QString m_orderPath;
};
