#pragma once

#include "programmes/ProgrammeOrderScreen.h"

#include <QPointer>

// The record of one programme order after a payment ("buy", "购买记录") or a redemption ("sale", "赎回记录"):
// the order's title row and its funds, each unpaid one with its pay button; a redemption adds its rules.
class BuyProResultViewController : public ProgrammeOrderScreen {
    Q_OBJECT
public:
    static const QString SaleRules;

    BuyProResultViewController();
    ~BuyProResultViewController() override;

    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void leftAction() override;
    NetTask *orderTask() override;
    TableViewCell *orderRow() override;
    QString fundFigure(const PurchasePlanDetail_fundInfo &fund) const override;

private:
    bool isSale() const;
    QString programmeName() const;

    QVariantMap m_order;
    QWidget *m_rules = nullptr;
};
