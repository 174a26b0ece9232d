/*
 * Fills the shared screen registry with the programme screens, each under its class name as a
 * string. Those strings are what a caller hands to pushScreen(), as openProgramme() does with
 * "DepositionPlanViewController", so registration has to come before the first such push.
 */
#include "programmes/ProgrammeScreens.h"

#include "platform/ScreenRegistry.h"
#include "programmes/BuyProResultViewController.h"
#include "programmes/DepositionPlanViewController.h"
#include "programmes/ExceptViewController.h"
#include "programmes/MoreCombinationViewController.h"
#include "programmes/PlanMoneyInputViewController.h"
#include "programmes/PurchasePlanDetailViewController.h"
#include "programmes/RecommCaseViewController.h"
#include "programmes/RedeemListViewController.h"
#include "programmes/follow/BuyProCommitOrderViewController.h"
#include "programmes/follow/BuyProDetailViewController.h"
#include "programmes/follow/BuyProInputViewController.h"

void registerProgrammeScreens() {
    // Registers the compiled-in resources of programmes.qrc explicitly, which Qt needs when they
    // sit in a static library, where the linker may drop their own initialiser. The macro does not
    // work inside a namespace, so this function has to stay at global scope.
    Q_INIT_RESOURCE(programmes);
    ScreenRegistry *registry = ScreenRegistry::shared();
    // The compiler checks the class but not the string: when a screen is renamed, the name here
    // and the one its callers pass must change together.
    registry->registerScreen<DepositionPlanViewController>(QStringLiteral("DepositionPlanViewController"));
    registry->registerScreen<ExceptViewController>(QStringLiteral("ExceptViewController"));
    registry->registerScreen<RecommCaseViewController>(QStringLiteral("RecommCaseViewController"));
    registry->registerScreen<MoreCombinationViewController>(QStringLiteral("MoreCombinationViewController"));
    registry->registerScreen<PlanMoneyInputViewController>(QStringLiteral("PlanMoneyInputViewController"));
    registry->registerScreen<PurchasePlanDetailViewController>(QStringLiteral("PurchasePlanDetailViewController"));
    registry->registerScreen<BuyProResultViewController>(QStringLiteral("BuyProResultViewController"));
    registry->registerScreen<RedeemListViewController>(QStringLiteral("RedeemListViewController"));
    registry->registerScreen<BuyProInputViewController>(QStringLiteral("BuyProInputViewController"));
    registry->registerScreen<BuyProCommitOrderViewController>(QStringLiteral("BuyProCommitOrderViewController"));
    registry->registerScreen<BuyProDetailViewController>(QStringLiteral("BuyProDetailViewController"));
}
