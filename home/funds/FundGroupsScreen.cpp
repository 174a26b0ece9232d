/*
 * Holds the common steps of the group lists. A subclass calls startList to set up the screen and
 * send the first request, passes the groups of each reply to takePage, and gets its section
 * headers from groupHeader, which keeps them until a page is added.
 */
#include "home/funds/FundGroupsScreen.h"

#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FundPageOpener.h"
#include "core/widgets/MoreFundHeadView.h"
#include "home/funds/AllFundPagedViewController.h"
#include "home/models/IndexFundInfo.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"

void FundGroupsScreen::startList(const QString &title, const QString &rightTitle, int pageSize,
                                 const QString &listPath) {
    setNavTitle(title);
    rightBtn()->setText(rightTitle);
    // Measured after the text is set, so that the button fits its title.
    rightBtn()->setFixedSize(rightBtn()->sizeHint().width() + 4, 20);
    rightBtn()->show();
    addPagedTable();
    setPageSize(pageSize);
    setListRequests({listPath});
    // Comes last, as the first request needs the page size and path set above.
    refresh();
}

void FundGroupsScreen::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void FundGroupsScreen::rightAction() {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(new AllFundPagedViewController, true);
}

bool FundGroupsScreen::takePage(const QVariantList &groups, NetTask *task) {
    if (configPagedInfo(groups, task))
        return false;
    // Sections may now stand for other groups.
    for (const auto &header : std::as_const(m_headers)) {
        // An entry is null if its header has already been destroyed. The others are deleted later,
        // since the table may still be using them.
        if (header)
            header->deleteLater();
    }
    // Emptied before the page is added, so a header asked for meanwhile is made anew.
    m_headers.clear();
    appendPage(groups, task);
    return true;
}

// The title function runs only when a header is made, not on a repeated call for the same section.
QWidget *FundGroupsScreen::groupHeader(int section, const std::function<QString()> &title) {
    if (MoreFundHeadView *existing = m_headers.value(section))
        return existing;
    auto *header = new MoreFundHeadView;
    header->titleLB()->setText(title());
    m_headers.insert(section, header);
    return header;
}

void FundGroupsScreen::openFund(const IndexFundInfo &fund) {
    FundPageOpener::open(navigationController(), fund.fund_code, fund.fund_name, fund.fund_money_type);
}
