/*
 * Builds a fund reference from loose fields and pushes the fund page that shows it. open() packs
 * its strings into a model made by class name and passes that to openReference(), where both ways
 * in meet: it makes the page by name, hands it the fund, then pushes it.
 */
#include "core/screens/FundPageOpener.h"

#include "core/screens/FullScreenViewController.h"
#include "core/toolbox/Utils.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

const QString FundPageOpener::ScreenName = QStringLiteral("StockAndFundsDetail2ViewController");

void FundPageOpener::open(NavigationController *nav, const QString &code, const QString &name, const QString &moneyType,
                          const QString &changeDate) {
    // Made by name: the fund model belongs to a folder built after this one.
    const QVariant fundInfo = Utils::objectWithDictionary(QVariantMap{{QStringLiteral("fundCode"), code},
                                                                      {QStringLiteral("fundName"), name},
                                                                      {QStringLiteral("fund_money_type"), moneyType},
                                                                      {QStringLiteral("changeDate"), changeDate}},
                                                          QStringLiteral("DepositionPlan_FundInfo"));
    openReference(nav, fundInfo);
}

void FundPageOpener::openReference(NavigationController *nav, const QVariant &fundInfo) {
    // Tested before the page is made, so without a stack no screen is created that nothing would
    // own.
    if (!nav)
        return;
    ViewController *screen = ScreenRegistry::shared()->create(ScreenName);
    // The fund is handed over before the push, so the page already has it when it goes on the
    // stack.
    if (auto *page = qobject_cast<FullScreenViewController *>(screen))
        page->setPassDic({{QStringLiteral("FundInfo"), fundInfo}});
    nav->pushViewController(screen, true);
}
