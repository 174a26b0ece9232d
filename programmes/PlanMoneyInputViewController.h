#pragma once

#include "core/screens/PagedTableViewController.h"

#include <QPointer>

class PlanMoneyInputFotterView;
class PlanMoneyInputHeaderView;
class PlanMoneyInputTableViewCell;

// "购买金额": the amount a programme is bought with, checked against the programme's minimum, and the consent to
// investing beyond the own risk tolerance; confirm creates the programme order and opens its detail.
class PlanMoneyInputViewController : public PagedTableViewController {
    Q_OBJECT
public:
    PlanMoneyInputViewController();
    ~PlanMoneyInputViewController() override;

    TableView *tableView() const { return m_tableView; }
    PlanMoneyInputTableViewCell *cell() const { return m_cell; }
    PlanMoneyInputFotterView *footer() const { return m_footer; }
    QString minPrice() const { return m_minPrice; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void load();
    void requestMinPrice();
    QString typed() const;
    qint64 minimumCents() const;
    void updateHint();
    void refreshConfirm();
    void agreeBtnAction();
    void buyProgramme();
    void openOrderDetail(const QJsonObject &order, const QString &buyPrice);

    PlanMoneyInputTableViewCell *m_cell = nullptr;
    PlanMoneyInputHeaderView *m_header = nullptr;
    PlanMoneyInputFotterView *m_footer = nullptr;
    // The minimum from the server; empty until it has answered.
    QString m_minPrice;
    bool m_hasMinPrice = false;
    // From the order's send until its reply: one tap, one order.
    bool m_busy = false;
};
