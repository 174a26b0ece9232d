/*
 * Declares the amount screen of a follow-buy, which serves as data source and delegate of its own
 * table. The portfolio, its minimum and m_loaded are set together when a reply comes, and
 * reachesMinimum() reads the last two to decide whether an amount may go on. The views are held by
 * plain pointers and belong to their parent widgets.
 */
#pragma once

#include "core/screens/PagedTableViewController.h"
#include "programmes/models/BuyProFundModel.h"

#include <QList>
#include <QPointer>

class AuthorStyleOneCell;
class BuyProTipView;
class QLineEdit;
class WithDrawFooterView;

// Follow-buying another user's portfolio: one amount, split over the portfolio's funds by their holding rates,
// handed on to the order confirmation.
class BuyProInputViewController : public PagedTableViewController {
    Q_OBJECT
public:
    BuyProInputViewController();
    ~BuyProInputViewController() override;

    TableView *tableView() const { return m_tableView; }
    QLineEdit *buyTF() const;
    WithDrawFooterView *footerView() const { return m_footerView; }
    BuyProTipView *tipView() const { return m_tipView; }
    // The amounts inside are the parts of the last accepted amount, or "0" if none was accepted
    // since the last reply.
    const QList<BuyProFundModel> &funds() const { return m_funds; }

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

private:
    void load();
    void requestPlan();
    qint64 typedCents() const;
    bool reachesMinimum() const;
    void amountChanged();
    void refreshTip();
    void confirm();
    QVariantMap analytics();

    AuthorStyleOneCell *m_inputCell = nullptr;
    BuyProTipView *m_tipView = nullptr;
    WithDrawFooterView *m_footerView = nullptr;
    QList<BuyProFundModel> m_funds;
    // Kept as the reply's text for display and turned into cents only for the comparison.
    QString m_minPic;
    QString m_herName;
    QString m_aCode;
    // False before the first reply, and again from a money or session change until the next one;
    // no amount is accepted meanwhile.
    bool m_loaded = false;
};
