/*
 * Supplies the table's sections 1 to 3 from one holdings reply: summary and chart, latest changes,
 * held funds. request() sends for the reply and take() stores it; rows, heights, headers and taps
 * are then answered from the stored holdings. The section numbers are spelled out in each of these
 * methods, so a change to the order has to be made in all of them.
 */
#include "community/userpage/UserPortfolioSegment.h"

#include "community/userpage/AttentionHolderTableViewCell0.h"
#include "community/userpage/AttentionHolderTableViewCell_x.h"
#include "community/userpage/AttentionUserTableViewCell1_1.h"
#include "community/userpage/AttentionUserTableViewCell1_2.h"
#include "community/userpage/AttentionUserViewController.h"
#include "core/api/CommunityApi.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/SectionView.h"
#include "core/widgets/MoreFundHeadView.h"
#include "funds/detail/FundScreens.h"
#include "funds/models/FundMoneyType.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "platform/WhiteSurface.h"

UserPortfolioSegment::UserPortfolioSegment(AttentionUserViewController &screen)
    : m_screen(screen) {}

void UserPortfolioSegment::request() {
    NetTask *task = m_screen.send(CommunityApi::userHoldFund(m_screen.userId()), false);
    // The user id travels with the task, so that the reply can be matched to the user it was asked
    // for.
    task->backs.insert(QStringLiteral("tuserId"), m_screen.userId());
}

void UserPortfolioSegment::take(NetTask *task) {
    m_holdings.take(ReplyModels::result(task->datas).toObject());
}

int UserPortfolioSegment::numberOfRowsInSection(int section) const {
    // The summary decides whether there are rows, not the funds. After the holdings are cleared an
    // earlier summary still counts, so sections 1 and 2 keep their rows while section 3 drops to
    // none.
    if (!m_holdings.hasPortfolio())
        return 0;
    // With five funds held, sections 1, 2 and 3 have 2, 1 and 5 rows.
    return section == 1 ? 2 : section == 2 ? 1 : int(m_holdings.funds().size());
}

qreal UserPortfolioSegment::heightForRow(const IndexPath &indexPath) const {
    if (indexPath.section == 1)
        return indexPath.row == 0 ? AttentionHolderTableViewCell0::Height : AttentionUserTableViewCell1_1::Height;
    return indexPath.section == 2 ? AttentionUserTableViewCell1_2::Height : AttentionHolderTableViewCell_x::Height;
}

TableViewCell *UserPortfolioSegment::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 1 && indexPath.row == 0) {
        auto *cell = new AttentionHolderTableViewCell0;
        cell->setDelegate(&m_screen);
        cell->fill(m_holdings.info());
        return cell;
    }
    if (indexPath.section == 1) {
        if (auto *kept = tableView->dequeueReusableCell(AttentionUserTableViewCell1_1::Identifier))
            m_chartCell = static_cast<AttentionUserTableViewCell1_1 *>(kept);
        // The chart cell is built when the table has none to reuse and the last one is gone; the
        // guarded pointer turns null once that cell is destroyed. The data source is set just
        // once, which suffices because m_holdings lives as long as this object and is refilled in
        // place.
        if (!m_chartCell) {
            m_chartCell = new AttentionUserTableViewCell1_1;
            m_chartCell->trendChartView()->setDataSource(&m_holdings);
            m_chartCell->setDelegate(&m_screen);
        }
        m_chartCell->setIndexPath(indexPath);
        // A reused cell still shows the series it last read, so the chart reads them again each
        // time.
        m_chartCell->trendChartView()->reloadData();
        return m_chartCell;
    }
    if (indexPath.section == 2) {
        auto *cell = new AttentionUserTableViewCell1_2;
        cell->fill(m_holdings.info(), m_screen.account().nickname);
        return cell;
    }
    auto *cell = new AttentionHolderTableViewCell_x;
    // at() needs a valid index, so the row must come from the current row count.
    cell->fill(m_holdings.funds().at(indexPath.row));
    return cell;
}

qreal UserPortfolioSegment::heightForHeader(int section) const {
    if (!m_holdings.hasPortfolio())
        return 0;
    // The 50 of section 3 is a 10 gap plus the 40 high white strip that viewForHeader() places at
    // y 10; the numbers have to change together.
    return section == 2 ? 10 : section == 3 ? 50 : 0;
}

QWidget *UserPortfolioSegment::viewForHeader(int section) {
    if (!m_holdings.hasPortfolio() || section < 2)
        return nullptr;
    if (section == 2) {
        // Both headers are made on first use and handed out again afterwards, so their set-up runs
        // once.
        if (!m_holdingsHeader) {
            m_holdingsHeader = makeSectionView<MoreFundHeadView>(&m_screen);
            m_holdingsHeader->titleLB()->hide();
        }
        return m_holdingsHeader;
    }
    if (!m_portfolioHeader) {
        m_portfolioHeader = makeSectionView<MoreFundHeadView>(&m_screen);
        auto *white = new QWidget(m_portfolioHeader);
        white->setAutoFillBackground(true);
        WhiteSurface::apply(white);
        white->setGeometry(0, 10, 375, 40);
        // The strip is added after the header's own children and would cover the title if it were
        // not lowered.
        white->lower();
        m_portfolioHeader->setTopConstraint(10);
        m_portfolioHeader->titleLB()->setText(QStringLiteral("组合"));
        m_portfolioHeader->titleLB()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_portfolioHeader;
}

void UserPortfolioSegment::didSelectRow(const IndexPath &indexPath) {
    if (indexPath.section == 2)
        openChanges();
    else if (indexPath.section == 3 && indexPath.row < m_holdings.funds().size())
        openFund(indexPath.row);
}

void UserPortfolioSegment::openChanges() {
    // Marked as read in the local summary, so cells filled from it after this see "0" until the
    // next reply replaces it.
    m_holdings.info().unread = QStringLiteral("0");
    FullScreenViewController *changes = createScreen(QStringLiteral("HoldShareModifyViewController"));
    if (!changes)
        return;
    changes->setPassDic({{QStringLiteral("tuserId"), m_screen.userId()}});
    // The changes screen may be closed after this page is gone, so the callback holds a guarded
    // pointer instead of this object.
    QPointer<AttentionUserViewController> screen(&m_screen);
    changes->setDismissProcess([screen](int status) {
        if (screen && status == 0)
            screen->myTableView()->reloadData();
    });
    m_screen.navigationController()->pushViewController(changes, true);
    m_screen.report(QStringLiteral("clickAlterHouldShareInAtten"));
}

void UserPortfolioSegment::openFund(int row) {
    const AttenHoldFundInfo fund = m_holdings.funds().at(row);
    // A wound-up fund stays in the list, but a tap on it opens nothing.
    if (FundMoneyType::kindOf(fund.fund_money_type) == FundMoneyType::WoundUp)
        return;
    FundPageOpener::open(m_screen.navigationController(), fund.fund_code, fund.fund_name, fund.fund_money_type);
}
