#pragma once

#include "core/screens/PagedTableViewController.h"
#include "programmes/models/BuyProFundModel.h"

#include <QList>

class MoreFundHeadView;
class WithDrawFooterView;

// "交易详情" of a placed follow-buy order: whose portfolio, the total, when, and each fund's part with its state;
// "完成" returns to the screen that started the follow-buy, the footer opens all trade records.
class BuyProDetailViewController : public PagedTableViewController {
    Q_OBJECT
public:
    BuyProDetailViewController();
    ~BuyProDetailViewController() override;

    TableView *tableView() const { return m_tableView; }
    const QList<BuyProFundModel> &funds() const { return m_funds; }
    // The order's time as the row shows it.
    QString timeText() const;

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
    void rightAction() override;
    void processTask(NetTask *task) override;

private:
    void requestInfo();
    void report(const QString &event) const;

    MoreFundHeadView *m_header = nullptr;
    WithDrawFooterView *m_footer = nullptr;
    QList<BuyProFundModel> m_funds;
    QString m_allAmount;
    QString m_sum;
    QString m_herName;
    qint64 m_placedAt = 0;
};
