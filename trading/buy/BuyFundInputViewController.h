#pragma once

#include "core/screens/PagedTableViewController.h"
#include "core/widgets/FooterViewDelegate.h"
#include "trading/TradeTerms.h"
#include "trading/models/BuyFundMin.h"

#include "funds/detail/FundDetailTitleView.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>
#include <optional>

class BuyFundFooter;
class BuyFundTipCell;
class PaySelectView;
class TradePasswordSheet;

// Buying one fund with real money: the pay source (the bound card, or the cash account "zev"), the amount,
// the fee estimate, the agreement and the confirm button; the trade password on the panel; one order.
class BuyFundInputViewController : public PagedTableViewController, public FooterViewDelegate {
    Q_OBJECT
public:
    BuyFundInputViewController();
    ~BuyFundInputViewController() override;

    TableView *tableView() const { return m_tableView; }
    QLineEdit *buyTF() const { return m_buyTF; }
    BuyFundFooter *viewFooter() const { return m_viewFooter; }
    PaySelectView *paySelectView() const { return m_paySelectView.get(); }
    TradePasswordSheet *sheet() const { return m_sheet; }
    FundDetailTitleView *titleView() const { return m_titleView; }
    bool isSelected() const { return m_terms.paysCash(); }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    void footerBtnDidClick(Button *btn) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void load();
    void checkBuyInfo();
    void checkUserBank(qint64 cents);
    void sendBuyReqest(const QString &password);
    void showPasswordView();
    void choosePaySource(TradingApi::PayType source);
    // The fund's terms, the card and the balance come in one reply; nothing can be checked before.
    bool hasLimits() const { return m_terms.hasAsset; }
    // The first rule the amount breaks, as the warning line says it; empty when it breaks none.
    QString amountProblem() const;
    void liveCheck();
    void refreshFooter();
    void refreshSureButton();
    // The estimated fee and what the discount saves, for an amount typed and a rate above nothing.
    std::optional<std::pair<QString, QString>> feeEstimate() const;
    QString feeText() const;
    // The rates as a screen reader says them: the struck-through old one, then the new one.
    QString spokenFeeText() const;
    void fillTipCell(BuyFundTipCell *cell) const;
    void fillPaySourceCell(TableViewCell *cell) const;

    QPointer<QLineEdit> m_buyTF;
    QWidget *m_header = nullptr;
    BuyFundFooter *m_viewFooter = nullptr;
    std::unique_ptr<PaySelectView> m_paySelectView;
    TradePasswordSheet *m_sheet = nullptr;
    QPointer<FundDetailTitleView> m_titleView;
    // Busy from the confirm tap until the card check or the order is answered.
    TradeTerms m_terms;
    // The card refused the amount last asked about; a new amount or pay source clears it.
    bool m_cardRefused = false;
    BuyFundMin m_buyFundMin;
    QString m_inputMoney;
    int m_checkTime = 0;
};
