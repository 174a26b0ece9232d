/*
 * Declares the screen that gathers one follow-buy order until it is sent, with the pay source, the
 * user's asset and the bank limit kept together in one TradeTerms object. The accessors read those
 * three from that object instead of holding copies, so a change to it shows in them at once. Table
 * and button callbacks bring in the user's choices, and the two task overrides take in network
 * results and failures.
 */
#pragma once

#include "core/screens/PagedTableViewController.h"
#include "core/widgets/FooterViewDelegate.h"
#include "trading/TradeTerms.h"
#include "trading/models/BuyFundMin.h"

#include <QPointer>

#include <memory>

class BuyFundFooter;
class PaySelectView;
class QJsonObject;
class QLabel;
class TradePasswordSheet;

// "确认订单" of a follow-buy: the pay source and the amount, the consent, the checks against the chosen source,
// the trade password on the panel, and one order for the whole portfolio.
class BuyProCommitOrderViewController : public PagedTableViewController, public FooterViewDelegate {
    Q_OBJECT
public:
    static constexpr int CashIndex = 0;
    static constexpr int CardIndex = 1;

    BuyProCommitOrderViewController();
    // Defined out of line because PaySelectView is only forward-declared here, and the unique_ptr
    // that owns it needs the complete type to delete it.
    ~BuyProCommitOrderViewController() override;

    TableView *tableView() const { return m_tableView; }
    BuyFundFooter *viewFooter() const { return m_viewFooter; }
    QLabel *footerTipLabel() const { return m_footerTipLabel; }
    // Lends the view without giving up ownership; the result is null while no view is held.
    PaySelectView *paySelectView() const { return m_paySelectView.get(); }
    TradePasswordSheet *sheet() const { return m_sheet; }
    // Worked out from the terms on each call, so it cannot disagree with them: cash gives 0 and
    // anything else gives 1.
    int paySelectIndex() const { return m_terms.paysCash() ? CashIndex : CardIndex; }
    // A reference into m_terms, so a caller that needs the values of one moment has to copy them.
    const UserAsset &userAsset() const { return m_terms.asset; }
    const BankLimit &bankLimit() const { return m_terms.limit; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void footerBtnDidClick(Button *btn) override;
    using PagedTableViewController::didClickInView;
    // The using-declaration above keeps other base overloads of this name callable, which the
    // override would otherwise hide.
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    QString pass(const char *key) const;
    void load();
    void requestTerms();
    bool hasTerms() const;
    void post(const NetRequest &request);
    void choosePaySource(TradingApi::PayType source);
    void sure();
    void sendOrder(const QString &password);
    // Opens the detail of the order placed.
    void openDetail(const QJsonObject &order);
    void refreshFooter();
    void report(const QString &event) const;

    QVariantMap m_order;
    BuyFundFooter *m_viewFooter = nullptr;
    QLabel *m_footerTipLabel = nullptr;
    std::unique_ptr<PaySelectView> m_paySelectView;
    TradePasswordSheet *m_sheet = nullptr;
    // Busy from the order's send until its reply or failure.
    TradeTerms m_terms;
    BuyFundMin m_buyFundMin;
    bool m_hasFundMin = false;
};
