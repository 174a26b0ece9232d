/*
 * Creates the fund page by its screen name, packs the fund's details into its dictionary and
 * pushes it, doing nothing without a navigation controller or a page.
 */
#include "home/FundPageHandOver.h"

#include "core/screens/FullScreenViewController.h"
#include "funds/detail/FundScreens.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/NavigationController.h"

void FundPageHandOver::push(NavigationController *nav, const QString &code, const QString &name,
                            const QString &moneyType) {
    if (!nav)
        return;
    FullScreenViewController *page = createScreen(QStringLiteral("StockAndFundsDetail2ViewController"));
    if (!page)
        return;
    DepositionPlan_FundInfo info;
    info.fundCode = code;
    info.fundName = name;
    info.fund_money_type = moneyType;
    // Handed over before the push, so the page has its fund by the time it is shown.
    page->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(info)}});
    nav->pushViewController(page, true);
}
