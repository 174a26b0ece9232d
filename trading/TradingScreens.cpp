#include "trading/TradingScreens.h"

#include "platform/ScreenRegistry.h"
#include "trading/result/WebSuccessViewController.h"

void registerTradingScreens() {
    Q_INIT_RESOURCE(trading);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<WebSuccessViewController>(QStringLiteral("WebSuccessViewController"));
}
