#pragma once

#include "core/screens/TableScreen.h"
#include "programmes/models/CaseModel.h"
#include "programmes/models/FundModel.h"

#include <QList>

// "赎回确认": a bought programme order's funds with their held shares; one fund is redeemed on the partner's
// page, the whole order through the payment screen.
class RedeemListViewController : public TableScreen {
    Q_OBJECT
public:
    static const QString Rules;

    RedeemListViewController();
    ~RedeemListViewController() override;

    TableView *tableView() const { return m_tableView; }
    const CaseModel &userCaseModel() const { return m_userCaseModel; }
    const QList<FundModel> &datalist() const { return m_datalist; }
    // The order as the payment screen names it: "name(serial number)".
    QString orderTitle() const;
    Button *nextButton() const { return m_nextButton; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void requestList();
    void buildHeaderAndFooter();
    void redeemFund(int row);
    void redeemOrder();
    void openRedemptionPage(const QString &address);

    QWidget *m_columnHeader = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_nextButton = nullptr;
    CaseModel m_userCaseModel;
    QList<FundModel> m_datalist;
    // From a fund's redemption request until its reply: one page per tap.
    bool m_busy = false;
};
