#include "home/HomeScreens.h"

#include "home/EditOptionsViewController.h"
#include "home/OptionsViewController.h"
#include "home/funds/AllFundPagedViewController.h"
#include "home/funds/AllFundViewController.h"
#include "home/funds/AllMoneyFundViewController.h"
#include "home/funds/IndexViewController.h"
#include "home/funds/MoreArticlViewController.h"
#include "home/funds/MoreFundViewController.h"
#include "platform/ScreenRegistry.h"

void registerHomeScreens() {
    Q_INIT_RESOURCE(watchlist);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<OptionsViewController>(QStringLiteral("OptionsViewController"));
    registry->registerScreen<EditOptionsViewController>(QStringLiteral("EditOptionsViewController"));
    registry->registerScreen<AllFundPagedViewController>(QStringLiteral("AllFundPagedViewController"));
    registry->registerScreen<AllFundViewController>(QStringLiteral("AllFundViewController"));
    registry->registerScreen<AllMoneyFundViewController>(QStringLiteral("AllMoneyFundViewController"));
    registry->registerScreen<IndexViewController>(QStringLiteral("IndexViewController"));
    registry->registerScreen<MoreFundViewController>(QStringLiteral("MoreFundViewController"));
    registry->registerScreen<MoreArticlViewController>(QStringLiteral("MoreArticlViewController"));
}
