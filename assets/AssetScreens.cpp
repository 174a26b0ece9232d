#include "assets/AssetScreens.h"

#include "assets/simulated/SimulatedScreens.h"
#include "platform/ScreenRegistry.h"

void registerAssetScreens() {
    registerSimulatedScreens();
}
