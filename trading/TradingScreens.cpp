/*
 * Enters the trading screens in the shared registry under their class names. Other code can then
 * create a screen from its name alone, as TradeFlow does for the order progress page, without
 * including its header. It must run before any of these names is asked for.
 */
#include "trading/TradingScreens.h"

#include "platform/ScreenRegistry.h"
#include "trading/bind/SetDealPwdViewController.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/cash/ChargeResultViewController.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/cash/WithDrawViewController.h"
#include "trading/password/FindDealPwdViewController.h"
#include "trading/password/ModifyDealPwdViewController.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/redeem/SaleFundInputViewController.h"
#include "trading/result/WebSuccessViewController.h"
#include "trading/simulate/FundMoneyInputViewController.h"

void registerTradingScreens() {
    // Makes the resources named trading available, which Qt does not do by itself when they are
    // linked in from a static library. The macro must stand in a function outside any namespace.
    Q_INIT_RESOURCE(trading);
    ScreenRegistry *registry = ScreenRegistry::shared();
    // The string is the key callers use, so a misspelling compiles and shows only when the screen
    // is opened.
    registry->registerScreen<BuyFundInputViewController>(QStringLiteral("BuyFundInputViewController"));
    registry->registerScreen<SaleFundInputViewController>(QStringLiteral("SaleFundInputViewController"));
    registry->registerScreen<PayMentViewController>(QStringLiteral("PayMentViewController"));
    registry->registerScreen<SetDealPwdViewController>(QStringLiteral("SetDealPwdViewController"));
    registry->registerScreen<WebSuccessViewController>(QStringLiteral("WebSuccessViewController"));
    registry->registerScreen<ChargeViewController>(QStringLiteral("ChargeViewController"));
    registry->registerScreen<WithDrawViewController>(QStringLiteral("WithDrawViewController"));
    registry->registerScreen<WithDrawedViewController>(QStringLiteral("WithDrawedViewController"));
    registry->registerScreen<ChargeResultViewController>(QStringLiteral("ChargeResultViewController"));
    registry->registerScreen<FundMoneyInputViewController>(QStringLiteral("FundMoneyInputViewController"));
    registry->registerScreen<ModifyDealPwdViewController>(QStringLiteral("ModifyDealPwdViewController"));
    registry->registerScreen<FindDealPwdViewController>(QStringLiteral("FindDealPwdViewController"));
}
