#include "assets/AssetScreens.h"

#include "platform/ScreenRegistry.h"

void registerAssetScreens() {}
