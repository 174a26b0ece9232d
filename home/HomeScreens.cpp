/*
 * Initialises this folder's Qt resources and then tells the screen registry how to make its
 * screens, each under its own class name. Code elsewhere can then ask for a screen by string, as
 * the home page does for its search, without including that screen's header. Most are registered
 * by type alone; the guide has a factory, because it hands back a shared object instead of a new
 * one.
 */
#include "home/HomeScreens.h"

#include "home/EditOptionsViewController.h"
#include "home/Index3ViewController.h"
#include "home/IntroduceViewController.h"
#include "home/OptionsViewController.h"
#include "home/funds/AllFundPagedViewController.h"
#include "home/funds/AllFundViewController.h"
#include "home/funds/AllMoneyFundViewController.h"
#include "home/funds/IndexViewController.h"
#include "home/funds/MoreArticlViewController.h"
#include "home/funds/MoreFundViewController.h"
#include "home/search/FundSearchViewController.h"
#include "home/search/SearchViewController.h"
#include "platform/ScreenRegistry.h"

void registerHomeScreens() {
    // Q_INIT_RESOURCE is what keeps resources available when they are compiled into a static
    // library, where the linker may otherwise drop their registration. It has to be called outside
    // any namespace, so this function must stay at global scope.
    Q_INIT_RESOURCE(watchlist);
    Q_INIT_RESOURCE(home);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<Index3ViewController>(QStringLiteral("Index3ViewController"));
    registry->registerScreen<SearchViewController>(QStringLiteral("SearchViewController"));
    registry->registerScreen<FundSearchViewController>(QStringLiteral("FundSearchViewController"));
    // The guide is one shared instance, laid over the window from its first page each time it is asked for.
    registry->registerScreen(QStringLiteral("IntroduceViewController"), [] {
        IntroduceViewController *guide = IntroduceViewController::sharedGuide();
        guide->rewind();
        return guide;
    });
    registry->registerScreen<OptionsViewController>(QStringLiteral("OptionsViewController"));
    registry->registerScreen<EditOptionsViewController>(QStringLiteral("EditOptionsViewController"));
    registry->registerScreen<AllFundPagedViewController>(QStringLiteral("AllFundPagedViewController"));
    registry->registerScreen<AllFundViewController>(QStringLiteral("AllFundViewController"));
    registry->registerScreen<AllMoneyFundViewController>(QStringLiteral("AllMoneyFundViewController"));
    registry->registerScreen<IndexViewController>(QStringLiteral("IndexViewController"));
    registry->registerScreen<MoreFundViewController>(QStringLiteral("MoreFundViewController"));
    registry->registerScreen<MoreArticlViewController>(QStringLiteral("MoreArticlViewController"));
}
