#pragma once

#include "core/screens/PagedTableViewController.h"
#include "core/widgets/FooterViewDelegate.h"
#include "trading/models/SaleFundMin.h"

#include "funds/detail/FundDetailTitleView.h"

#include <QLineEdit>
#include <QPointer>

class BuyFundTipCell;
class SaleFundFooter;
class TradePasswordSheet;

// Redeeming shares of one held fund: the shares (or all of them), the checks against the minimum, the maximum
// and the holding that must not fall below its minimum, the expected arrival and amount, the trade password on
// the panel, one order.
class SaleFundInputViewController : public PagedTableViewController, public FooterViewDelegate {
    Q_OBJECT
public:
    SaleFundInputViewController();

    TableView *tableView() const { return m_tableView; }
    QLineEdit *buyTF() const { return m_buyTF; }
    Button *allSaleButton() const { return m_allSaleButton; }
    SaleFundFooter *viewFooter() const { return m_viewFooter; }
    FundDetailTitleView *titleView() const { return m_titleView; }
    TradePasswordSheet *sheet() const { return m_sheet; }
    const SaleFundMin &saleFundMin() const { return m_saleFundMin; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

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
    void checkFundShare();
    void sendSaleReqest(const QString &password);
    void allSaleEvent();
    // The warning the typed shares earn, empty when none; `allowed` tells whether they may be redeemed.
    QString shareProblem(bool *allowed) const;
    void liveCheck();
    // The footer's warning line, or none when `warning` is empty.
    void showWarning(const QString &warning);
    void fillEstimate(BuyFundTipCell *cell) const;
    void report(const QString &event) const;

    QPointer<QLineEdit> m_buyTF;
    Button *m_allSaleButton = nullptr;
    SaleFundFooter *m_viewFooter = nullptr;
    TradePasswordSheet *m_sheet = nullptr;
    QPointer<FundDetailTitleView> m_titleView;
    SaleFundMin m_saleFundMin;
    QString m_typed;
    // From the send until the reply: one tap, one order.
    bool m_busy = false;
    bool m_shareKnown = false;
};
