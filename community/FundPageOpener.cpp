/*
 * Takes the user to a fund page, either for a fund reference at hand or for a tapped address that
 * has to parse as a fund link first. Both ways end in the same push.
 */
#include "community/FundPageOpener.h"

#include "community/FundLinkText.h"
#include "core/screens/FullScreenViewController.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

void FundPageOpener::open(FullScreenViewController *from, const DepositionPlan_FundInfo &fund) {
    NavigationController *nav = from->navigationController();
    if (!nav)
        return;
    ViewController *screen = ScreenRegistry::shared()->create(QStringLiteral("StockAndFundsDetail2ViewController"));
    // The fund is handed over before the push; a screen of another type is pushed without it.
    if (auto *page = qobject_cast<FullScreenViewController *>(screen))
        page->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(fund)}});
    nav->pushViewController(screen, true);
}

void FundPageOpener::openLink(FullScreenViewController *from, const QString &address) {
    if (const std::optional<DepositionPlan_FundInfo> fund = FundLinkText::fundForLink(address))
        open(from, *fund);
}
