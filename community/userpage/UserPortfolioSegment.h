#pragma once

#include "community/userpage/UserHoldings.h"

#include <QPointer>

class AttentionUserTableViewCell1_1;
class AttentionUserViewController;
class MoreFundHeadView;
class NetTask;
class QWidget;
class TableView;
class TableViewCell;
struct IndexPath;

// The user's portfolio ("组合"): its summary and return chart, the latest changes, and the held funds, each of
// which opens the fund's page. It takes the table's sections after the segments.
class UserPortfolioSegment {
public:
    static constexpr int SectionCount = 3;

    explicit UserPortfolioSegment(AttentionUserViewController &screen);
    UserPortfolioSegment(const UserPortfolioSegment &) = delete;
    UserPortfolioSegment &operator=(const UserPortfolioSegment &) = delete;

    UserHoldings &holdings() { return m_holdings; }
    const UserHoldings &holdings() const { return m_holdings; }
    void request();
    void take(NetTask *task);

    int numberOfRowsInSection(int section) const;
    qreal heightForRow(const IndexPath &indexPath) const;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath);
    // The headers of the sections after the first; zero height for none.
    qreal heightForHeader(int section) const;
    QWidget *viewForHeader(int section);
    void didSelectRow(const IndexPath &indexPath);

private:
    void openChanges();
    void openFund(int row);

    AttentionUserViewController &m_screen;
    UserHoldings m_holdings;
    QPointer<AttentionUserTableViewCell1_1> m_chartCell;
    MoreFundHeadView *m_holdingsHeader = nullptr;
    MoreFundHeadView *m_portfolioHeader = nullptr;
};
