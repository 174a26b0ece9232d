/*
 * Packs a fund's code, name and money type into one record, gives it to a page created by its
 * registered name, and pushes that page animated on the caller's navigation stack.
 */
#include "assets/simulated/FundPageLink.h"

#include "core/screens/FullScreenViewController.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

void FundPageLink::push(FullScreenViewController *from, const QString &code, const QString &name,
                        const QString &moneyType) {
    NavigationController *nav = from->navigationController();
    // Checked before the page is created, so nothing is left over without a stack.
    if (!nav)
        return;
    DepositionPlan_FundInfo info;
    info.fundCode = code;
    info.fundName = name;
    info.fund_money_type = moneyType;
    ViewController *page = ScreenRegistry::shared()->create(QStringLiteral("StockAndFundsDetail2ViewController"));
    if (auto *screen = qobject_cast<FullScreenViewController *>(page))
        screen->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(info)}});
    nav->pushViewController(page, true);
}
