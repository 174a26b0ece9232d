#pragma once

#include "core/screens/PagedTableViewController.h"

#include "funds/detail/FundDetailTitleView.h"

#include <QLineEdit>
#include <QPointer>

class WithDrawFooterView;

// The simulated account's amount screen: buy a fund with virtual money ("simulat_buy") or sell shares of a
// simulated holding ("simulat_sale"). No password; the trade is booked by the server and the screen returns to
// the simulated account, or, when the reply was lost, shows that the outcome is unknown.
class FundMoneyInputViewController : public PagedTableViewController {
    Q_OBJECT
public:
    FundMoneyInputViewController();

    TableView *tableView() const { return m_tableView; }
    QLineEdit *buyTF() const { return m_buyTF; }
    QLineEdit *balanceTF() const { return m_balanceTF; }
    Button *confirmBtn() const { return m_confirmBtn; }
    Button *allSaleButton() const { return m_allSaleButton; }
    QString minPrice() const { return m_minPrice; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    bool isBuying() const { return builder() == QLatin1String("simulat_buy"); }
    void requestUserInfo();
    void checkMinPrice();
    void send();
    void liveCheck();
    void fillRows();
    void backToSimulatedAccount();

    QPointer<QLineEdit> m_balanceTF;
    QPointer<QLineEdit> m_buyTF;
    Button *m_allSaleButton = nullptr;
    WithDrawFooterView *m_footerView = nullptr;
    Button *m_confirmBtn = nullptr;
    QPointer<FundDetailTitleView> m_titleView;
    QList<TableViewCell *> m_rows;
    QString m_fundCode;
    QString m_share;
    QString m_minPrice = QStringLiteral("0");
    QString m_balance = QStringLiteral("0");
    QString m_typed;
    // From the send until the reply: one tap, one trade.
    bool m_busy = false;
};
