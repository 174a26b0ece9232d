#pragma once

#include "core/screens/FullScreenViewController.h"
#include "platform/TableView.h"
#include "trading/TradeTerms.h"

#include <memory>

class PaySelectView;
class TradePasswordSheet;
class WithDrawFooterView;

// The one trade-password confirm screen for orders other screens prepared: paying a fund or a programme order
// ("buy"), redeeming one ("sale") and cancelling one ("cancel"). It shows what is about to happen, takes the six
// digits in its own page and sends one order.
class PayMentViewController : public FullScreenViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    PayMentViewController();
    ~PayMentViewController() override;

    TableView *tableView() const { return m_tableView; }
    TradePasswordSheet *sheet() const { return m_sheet; }
    WithDrawFooterView *footer() const { return m_footer; }
    Button *confirmButton() const;
    PaySelectView *paySelectView() const { return m_paySelectView.get(); }
    bool paySelect() const { return m_terms.paysCash(); }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    bool isMode(const char *mode) const;
    bool hasOrderId() const;
    QString pass(const char *key) const;
    qint64 price() const;
    // Why the chosen source cannot pay, or empty.
    QString payProblem() const;
    QString resultBuilder() const;
    // The type of the order a cancel names: "1" a buy, in money.
    QString cancelledType() const;
    // A cancelled buy paid by card returns its money to the card; anything else comes back to the cash account.
    bool returnsToCard() const;
    // What the "到账方式" row names: where the money goes, the card as the pay-source row names it.
    QString arrival() const;
    void requestUserInfo();
    void checkUserBank();
    void checkUserBanlance();
    void send(const NetRequest &request);
    void choosePaySource(TradingApi::PayType source);
    void refreshConfirm();
    void reload();
    // Moves the page up as far as the keypad would cover the box and "确 认".
    void liftAboveKeypad();

    // The order as the opener prepared it.
    QVariantMap m_order;
    TableView *m_tableView = nullptr;
    TradePasswordSheet *m_sheet = nullptr;
    WithDrawFooterView *m_footer = nullptr;
    std::unique_ptr<PaySelectView> m_paySelectView;
    // Busy from the send until the reply.
    TradeTerms m_terms;
    QString m_tradePath;
    int m_lift = 0;
};
