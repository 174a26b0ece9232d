/*
 * Makes the fund-group screens available through the shared screen registry. One function loads
 * the module's resources, then hands each screen class to a helper template that registers it
 * under two names. The resources come first, so they are in place before a screen can be looked
 * up.
 */
#include "groups/GroupScreens.h"

#include "groups/addfund/AddFundViewController.h"
#include "groups/detail/GroupDetailViewController.h"
#include "groups/detail/ResizeHoldSpaceViewController.h"
#include "groups/lists/ExampleTableViewController.h"
#include "groups/lists/GroupManageViewController.h"
#include "groups/lists/MoreGroupViewController.h"
#include "groups/wizard/AddGroup1ViewController.h"
#include "groups/wizard/AddGroup2ViewController.h"
#include "groups/wizard/AddGroupConfirmViewController.h"
#include "platform/ScreenRegistry.h"

namespace {

// Both names lead to the same class: "AddFundViewController" is registered as it stands and again
// with ModulePrefix in front. A screen registered directly with the registry would lack the
// prefixed name that the example list uses.
template <class Screen> void registerGroupScreen(ScreenRegistry *registry, const QString &className) {
    registry->registerScreen<Screen>(className);
    registry->registerScreen<Screen>(ExampleTableViewController::ModulePrefix + className);
}

} // namespace

void registerGroupScreens() {
    // Resources in a static library can be dropped by the linker unless they are initialised
    // explicitly. Qt's macro does not work inside a namespace, so this function has to stay at
    // global scope.
    Q_INIT_RESOURCE(groups);
    ScreenRegistry *registry = ScreenRegistry::shared();
    // Nothing ties the template argument to the text beside it: a renamed class needs both
    // changed, and a mismatch still compiles.
    registerGroupScreen<ExampleTableViewController>(registry, QStringLiteral("ExampleTableViewController"));
    registerGroupScreen<GroupManageViewController>(registry, QStringLiteral("GroupManageViewController"));
    registerGroupScreen<MoreGroupViewController>(registry, QStringLiteral("MoreGroupViewController"));
    registerGroupScreen<AddGroup1ViewController>(registry, QStringLiteral("AddGroup1ViewController"));
    registerGroupScreen<AddGroup2ViewController>(registry, QStringLiteral("AddGroup2ViewController"));
    registerGroupScreen<AddGroupConfirmViewController>(registry, QStringLiteral("AddGroupConfirmViewController"));
    registerGroupScreen<AddFundViewController>(registry, QStringLiteral("AddFundViewController"));
    registerGroupScreen<GroupDetailViewController>(registry, QStringLiteral("GroupDetailViewController"));
    registerGroupScreen<ResizeHoldSpaceViewController>(registry, QStringLiteral("ResizeHoldSpaceViewController"));
}
