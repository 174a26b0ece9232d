#pragma once

#include "assets/AssetScreens.h"
#include "tests/trading/TradingTesting.h"

// The trading fixture (fresh server, signed in as the ready account) with the assets screens registered and no
// cached replies left from an earlier test.
class SimulatedFixture : public TradingFixture {
public:
    SimulatedFixture() { registerAssetScreens(); }

    // Waits until `screen` got the reply to the next request of `path` and its spinner went.
    template <class Screen> bool settle(Screen *screen, const QString &path, qsizetype asked) {
        return waitUntil([&] { return answered(*server, path, asked + 1) && !screen->HUD()->isShowing(); });
    }
};
