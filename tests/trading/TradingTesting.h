#pragma once

#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReadyAccountFixture.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/TestSetup.h"
#include "trading/TradingScreens.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QJsonDocument>
#include <QTest>

// The ready account's fixture with the fund and trading screens registered.
class TradingFixture : public ReadyAccountFixture {
public:
    static constexpr const char *TradePassword = "135790";

    TradingFixture() {
        registerFundScreens();
        registerTradingScreens();
    }

    template <class Screen> Screen *push(Screen *screen, const QVariantMap &passDic, const QString &builder = {}) {
        screen->setPassDic(passDic);
        if (!builder.isEmpty())
            screen->setBuilder(builder);
        nav->pushViewController(screen, false);
        return screen;
    }

    static QString screenName(const ViewController *screen) {
        return screen ? ScreenRegistry::screenName(screen) : QString();
    }

    static void type(TradePasswordSheet *sheet, const QString &digits) {
        for (QChar digit : digits)
            sheet->keyboard()->keyTitled(QString(digit))->click();
    }

    // The ready account's cash as the world holds it, "12345.67", and a cent more.
    QString cash() const { return truth("money/GetWithdrawData").value("amount").toString(); }
    QString centAboveCash() const {
        return QString::number((std::llround(cash().toDouble() * 100) + 1) / 100.0, 'f', 2);
    }

    // A reply of the server's envelope, for scripting a path.
    static DevServer::Reply reply(const QString &code, const QJsonValue &result, const QString &message = {}) {
        if (code == QLatin1String("100"))
            return DevServer::Reply::success(result, message);
        return DevServer::Reply::failure(code, message);
    }
};
