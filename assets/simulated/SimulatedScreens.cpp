/*
 * Makes the simulated-account part of the program ready in one call, first its compiled-in
 * resources and then its five screen classes in the shared registry.
 */
#include "assets/simulated/SimulatedScreens.h"

#include "assets/simulated/HoldShareModifyViewController.h"
#include "assets/simulated/MySimulateFoundDetailViewController.h"
#include "assets/simulated/OtherSimulateViewController.h"
#include "assets/simulated/SimulateDealRecordViewController.h"
#include "assets/simulated/SimulateViewController.h"
#include "platform/ScreenRegistry.h"

void registerSimulatedScreens() {
    // Qt resources linked from a static library can be dropped unless referenced; the macro must
    // stay in a function outside any namespace.
    Q_INIT_RESOURCE(simulated);
    ScreenRegistry *registry = ScreenRegistry::shared();
    // The compiler does not check the string against the template argument, so renaming a class
    // means changing both.
    registry->registerScreen<SimulateViewController>(QStringLiteral("SimulateViewController"));
    registry->registerScreen<HoldShareModifyViewController>(QStringLiteral("HoldShareModifyViewController"));
    registry->registerScreen<MySimulateFoundDetailViewController>(
        QStringLiteral("MySimulateFoundDetailViewController"));
    registry->registerScreen<SimulateDealRecordViewController>(QStringLiteral("SimulateDealRecordViewController"));
    registry->registerScreen<OtherSimulateViewController>(QStringLiteral("OtherSimulateViewController"));
}
