#pragma once

#include "community/details/CriticleInfo.h"
#include "core/screens/PagedTableViewController.h"

#include <QSet>

class FundCriticleDetailCellStyleTwo;
class FundDetailTitleView;
class NoCommentsView;

// A fund critique with its reply and praise counts, and its replies page by page below the bar. The critique and
// each reply can be praised and answered through the compose screen; fund links open the fund page.
class FundCriticleDetailViewController : public PagedTableViewController {
    Q_OBJECT
public:
    const CriticleInfo &criticleInfo() const { return m_criticleInfo; }
    CriticleInfo reply(int index) const;
    int replyCount() const { return int(const_cast<FundCriticleDetailViewController *>(this)->dataArray().size()); }
    TableView *tableView() const { return myTableView(); }
    FundDetailTitleView *titleView() const { return m_titleView; }
    FundCriticleDetailCellStyleTwo *bar() const { return m_bar; }

    void loadTaskListRefresh() { loadMore(); }

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void requestPage() override;

private:
    void praise(int section, int row);
    void openEditor(int section, int row);
    qreal tableWidth() const;
    // The empty mark is a fact only once the replies have come.
    bool saysNoReplies() const;

    CriticleInfo m_criticleInfo;
    FundDetailTitleView *m_titleView = nullptr;
    FundCriticleDetailCellStyleTwo *m_bar = nullptr;
    NoCommentsView *m_emptyFooter = nullptr;
    bool m_repliesCame = false;
    // Items whose praise call is out: a second tap waits.
    QSet<QString> m_praising;
};
