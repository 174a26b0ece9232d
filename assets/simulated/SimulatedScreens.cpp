#include "assets/simulated/SimulatedScreens.h"

#include "assets/simulated/HoldShareModifyViewController.h"
#include "assets/simulated/SimulateViewController.h"
#include "platform/ScreenRegistry.h"

void registerSimulatedScreens() {
    Q_INIT_RESOURCE(simulated);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<SimulateViewController>(QStringLiteral("SimulateViewController"));
    registry->registerScreen<HoldShareModifyViewController>(QStringLiteral("HoldShareModifyViewController"));
}
