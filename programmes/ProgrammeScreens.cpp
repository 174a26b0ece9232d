#include "programmes/ProgrammeScreens.h"

#include "platform/ScreenRegistry.h"
#include "programmes/DepositionPlanViewController.h"
#include "programmes/ExceptViewController.h"
#include "programmes/MoreCombinationViewController.h"
#include "programmes/RecommCaseViewController.h"

void registerProgrammeScreens() {
    Q_INIT_RESOURCE(programmes);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<DepositionPlanViewController>(QStringLiteral("DepositionPlanViewController"));
    registry->registerScreen<ExceptViewController>(QStringLiteral("ExceptViewController"));
    registry->registerScreen<RecommCaseViewController>(QStringLiteral("RecommCaseViewController"));
    registry->registerScreen<MoreCombinationViewController>(QStringLiteral("MoreCombinationViewController"));
}
