#pragma once

#include "core/screens/PagedTableViewController.h"
#include "trading/TradeTerms.h"

#include "funds/detail/FundDetailTitleView.h"

#include <QLineEdit>
#include <QPointer>

class QLabel;
class TradePasswordSheet;
class WithDrawFooterView;

// Moving money between the bound card and the cash account: "charge" tops the account up (at least 500 and
// within the card's limit), "withdraw" pays it out (up to the balance). The trade password on the panel; one
// transfer; its record afterwards.
class ChargeViewController : public PagedTableViewController {
    Q_OBJECT
public:
    ChargeViewController();

    TableView *tableView() const { return m_tableView; }
    QLineEdit *moneyTF() const { return m_moneyTF; }
    WithDrawFooterView *footerView() const { return m_footerView; }
    QLabel *ruleLabel() const { return m_ruleLabel; }
    QLabel *infoLabel() const { return m_infoLabel; }
    TradePasswordSheet *sheet() const { return m_sheet; }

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
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    bool isWithdraw() const { return builder() == QLatin1String("withdraw"); }
    void load();
    void checkUserBank();
    void checkUserBanlance();
    void checkCharge();
    void requestCharge(const QString &password);
    void requestWithDraw(const QString &password);
    void send(const NetRequest &request, const QVariantMap &backs = {});
    void refreshInfo();
    void refreshConfirm();

    QPointer<QLineEdit> m_moneyTF;
    WithDrawFooterView *m_footerView = nullptr;
    QLabel *m_ruleLabel = nullptr;
    QWidget *m_infoView = nullptr;
    QLabel *m_infoLabel = nullptr;
    TradePasswordSheet *m_sheet = nullptr;
    // Busy from the confirm until the limit check or the transfer is answered.
    TradeTerms m_terms;
    QString m_typed;
};
