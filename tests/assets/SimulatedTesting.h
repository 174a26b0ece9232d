#pragma once

#include "assets/AssetScreens.h"
#include "tests/trading/TradingTesting.h"

#include <QAbstractNetworkCache>

// The trading fixture (fresh server, signed in as the ready account) with the assets screens registered and no
// cached replies left from an earlier test.
class SimulatedFixture : public TradingFixture {
public:
    SimulatedFixture() { registerAssetScreens(); }

    void reset() {
        HttpClient::shared()->manager()->cache()->clear();
        TradingFixture::reset();
    }

    static void signOut() {
        MobileSession::shareInstance()->setIsLogin(false);
        User::shareInstance()->clear();
    }

    // Waits until `screen` got the reply to the next request of `path` and its spinner went.
    template <class Screen> bool settle(Screen *screen, const QString &path, qsizetype asked) {
        return waitUntil([&] { return requests(path).size() > asked && !screen->HUD()->isShowing(); });
    }
};
