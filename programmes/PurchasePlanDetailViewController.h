#pragma once

#include "programmes/ProgrammeOrderScreen.h"

#include <QPointer>

class PurchasePlanDetailFooter1;

// "购买方案明细": a programme order just created, with its planned amount and its funds; each unpaid fund is paid
// on its own, or the whole order at once while there is something left to pay.
class PurchasePlanDetailViewController : public ProgrammeOrderScreen {
    Q_OBJECT
public:
    PurchasePlanDetailViewController();
    ~PurchasePlanDetailViewController() override;

    PurchasePlanDetailFooter1 *footer() const { return m_footer; }
    // What paying the whole order costs now, in cents: the planned amount while nothing is paid, the unpaid
    // remainder once a fund is paid, 0 when all are paid or the order is not known yet.
    qint64 wholeOrderCents() const;

    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didClickInView(Button *btn, QWidget *view) override;
    using ProgrammeOrderScreen::didClickInView;

protected:
    void viewDidLoad() override;
    NetTask *orderTask() override;
    TableViewCell *orderRow() override;
    QString fundFigure(const PurchasePlanDetail_fundInfo &fund) const override;
    void orderChanged() override;

private:
    QString pass(const char *key) const;
    void payWholeOrder();

    // The order as the amount entry handed it over.
    QVariantMap m_order;
    PurchasePlanDetailFooter1 *m_footer = nullptr;
    bool m_hasOrder = false;
};
