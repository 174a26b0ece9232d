/*
 * Gathers the setup and the small helpers that tests of the asset screens share. Building the
 * fixture registers the screen groups; a test then pushes a screen, scripts answers made with the
 * reply helper, and reads back the top screen's name, the latest alert or a label's colour.
 */
#pragma once

#include "account/AccountScreens.h"
#include "assets/AssetScreens.h"
#include "funds/detail/FundScreens.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReadyAccountFixture.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"
#include "trading/TradingScreens.h"

#include <QJsonArray>
#include <QLabel>
#include <QTest>

// The ready account's fixture with the fund, account, trading and asset screens registered.
class AssetsFixture : public ReadyAccountFixture {
public:
    AssetsFixture() {
        registerFundScreens();
        registerAccountScreens();
        registerTradingScreens();
        registerAssetScreens();
    }

    template <class Screen> Screen *push(Screen *screen, const QVariant &passValue = {}, const QString &builder = {}) {
        // An invalid value or an empty builder leaves the screen's own setting alone. Both go in
        // before the push, so the screen has them when it is shown.
        if (passValue.isValid())
            screen->setPassValue(passValue);
        if (!builder.isEmpty())
            screen->setBuilder(builder);
        nav->pushViewController(screen, false);
        return screen;
    }

    QString topName() const { return top() ? ScreenRegistry::screenName(top()) : QString(); }

    static DevServer::Reply reply(const QJsonValue &result) { return DevServer::Reply::success(result); }
    static AlertView *alert() {
        // Null when no alert is showing, so callers must check.
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }
    static QString colourOf(const QLabel *label) { return label->palette().color(QPalette::WindowText).name(); }
};
