#pragma once

#include "assets/simulated/SimulateModels.h"
#include "core/screens/PagedTableViewController.h"

#include <QPointer>

class Ribbonel;

// "TA的模拟交易": another user's simulated account, read-only: its figures, then under a strip either its holdings
// or its orders (ten a page). Each segment keeps its own list, paging and empty state; holdings have no pages.
// A holding or an order opens the fund page.
class OtherSimulateViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static constexpr int PageSize = 10;

    // The `user_id` of the user reference handed over.
    QString userId() const;

    TableView *tableView() const { return myTableView(); }
    Ribbonel *segment() const { return m_segment; }
    bool changeState() const { return m_changeState; }
    bool hasAccount() const { return m_hasAccount; }
    const SimulateAccount &simulateAccount() const { return m_simulateAccount; }
    const QVariantList &recordsAry() const { return m_recordsAry; }
    int recordsPage() const { return m_recordsPage; }
    // The shown segment has been loaded and holds nothing.
    bool showsEmpty() const;

    void refresh();
    void loadMore();
    void segmentChanged(int index);

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;

private:
    void expectSegment();
    void requestAccount();
    void requestRecords();
    qsizetype shownCount() const;
    TableViewCell *headRow();

    SimulateAccount m_simulateAccount;
    bool m_hasAccount = false;
    bool m_changeState = false;
    // The orders' own paging, apart from the holdings.
    QVariantList m_recordsAry;
    QVariantList m_recordsSurplus;
    bool m_recordsAtEnd = false;
    QVariantList m_recordsCache;
    int m_recordsPage = 1;
    bool m_recordsLoaded = false;
    Ribbonel *m_segment = nullptr;
    QPointer<QWidget> m_emptyFooter;
};
