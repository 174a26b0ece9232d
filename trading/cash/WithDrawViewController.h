#pragma once

#include "core/screens/PagedTableViewController.h"
#include "core/toolbox/FigureText.h"
#include "trading/TradeTerms.h"

#include <QLineEdit>
#include <QPointer>

class TradePasswordSheet;
class WithDrawFooterView;

// Paying the cash account out to the bound card with the password box in the page itself ("提现"); the result
// page confirms the transfer.
class WithDrawViewController : public PagedTableViewController {
    Q_OBJECT
public:
    WithDrawViewController();

    TableView *tableView() const { return m_tableView; }
    QLineEdit *moneyTF() const { return m_moneyTF; }
    WithDrawFooterView *footer() const { return m_footer; }
    TradePasswordSheet *sheet() const { return m_sheet; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

    // Where the twin screen differs.
    virtual QString screenTitle() const { return QStringLiteral("提现"); }
    virtual QString amountText() const { return FigureText::orUnknown(m_terms.asset.amount); }
    virtual int footerHeight() const;
    virtual QString belowOneMessage() const;

    const UserAsset &userAsset() const { return m_terms.asset; }

private:
    void load();
    void requestBalance();
    void requestWithDraw();
    void refreshConfirm();

    QPointer<QLineEdit> m_moneyTF;
    WithDrawFooterView *m_footer = nullptr;
    TradePasswordSheet *m_sheet = nullptr;
    // Busy from the submit until the transfer is answered.
    TradeTerms m_terms;
    QString m_typed;
};

// The twin of the withdraw screen ("取现"): two decimals for the balance, a take-all button, and its own words
// for an amount below one yuan.
class WithDrawedViewController : public WithDrawViewController {
    Q_OBJECT
public:
    using WithDrawViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

protected:
    QString screenTitle() const override { return QStringLiteral("取现"); }
    QString amountText() const override;
    int footerHeight() const override;
    QString belowOneMessage() const override { return QStringLiteral("请输入不少于1元的金额"); }
};
