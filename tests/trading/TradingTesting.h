#pragma once

#include "core/net/Config.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "programmes/PlanMoneyInputViewController.h"
#include "programmes/PlanMoneyInputViews.h"
#include "programmes/follow/BuyProCommitOrderViewController.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReadyAccountFixture.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/SentRequests.h"
#include "tests/support/TestSetup.h"
#include "trading/TradingScreens.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/cash/WithDrawViewController.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/pay/PaySelectView.h"
#include "trading/redeem/SaleFundFooter.h"
#include "trading/redeem/SaleFundInputViewController.h"
#include "trading/sheet/PasswordView.h"
#include "trading/sheet/TradePasswordSheet.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QJsonDocument>
#include <QLineEdit>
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

// Starts a test from a fresh world with every request through the proxy, made at the first call and pointed at before
// the first request leaves, its links closed and nothing dropped.
inline DroppingProxy &resetThroughProxy(TradingFixture &fixture, std::unique_ptr<DroppingProxy> &proxy) {
    if (proxy)
        proxy->closeAll();
    fixture.reset();
    if (!proxy)
        proxy = std::make_unique<DroppingProxy>(fixture.server->apiPort());
    proxy->restoreAll();
    Config::shareInstance()->setHostName(proxy->host());
    return *proxy;
}

// Each money screen's order as the user places it, on a screen of its own pushed onto the fixture's stack, up to the
// tap that sends it. Each answers that screen, or null when it never got ready for the order (the running test has
// failed then).
namespace PlaceOrder {

// The hand-over of a buy or a sale of the fund the ready account holds.
inline const QVariantMap HeldFund{{"code", "960004"},
                                  {"name", "澄岚新兴动力股票证券投资基金"},
                                  {"state", "real"},
                                  {"fund_money_type", "0"},
                                  {"step", "0"}};

// The trade password typed into the sheet the order asked for, and sent.
inline bool confirm(TradePasswordSheet *sheet) {
    if (!waitOrFail([sheet] { return sheet->passwordInputView(); }))
        return false;
    TradingFixture::type(sheet, TradingFixture::TradePassword);
    sheet->passwordInputView()->fireButton()->click();
    return true;
}

inline FullScreenViewController *buy(TradingFixture &fixture) {
    auto *screen = fixture.push(new BuyFundInputViewController, HeldFund);
    if (!waitOrFail([screen] { return screen->tableView()->numberOfRowsInSection(0) == 3; }))
        return nullptr;
    screen->tableView()->selectRow({0, 0});
    screen->paySelectView()->tableView()->selectRow({0, PaySelectView::CashRow});
    QTest::keyClicks(screen->buyTF(), "1000");
    if (!screen->viewFooter()->agreeBtn()->isSelected())
        screen->viewFooter()->agreeBtn()->click();
    screen->viewFooter()->sureButton()->click();
    return confirm(screen->sheet()) ? screen : nullptr;
}

inline FullScreenViewController *sale(TradingFixture &fixture) {
    auto *screen = fixture.push(new SaleFundInputViewController, HeldFund);
    if (!waitOrFail([screen] { return !screen->saleFundMin().share.isEmpty(); }))
        return nullptr;
    QTest::keyClicks(screen->buyTF(), "500");
    screen->viewFooter()->sureButton()->click();
    return confirm(screen->sheet()) ? screen : nullptr;
}

inline FullScreenViewController *topUp(TradingFixture &fixture) {
    auto *screen = fixture.push(new ChargeViewController, {}, "charge");
    if (!waitOrFail([&fixture, screen] {
            return !screen->HUD()->isShowing() && answered(*fixture.server, "Money/GetBankLimit");
        }))
        return nullptr;
    QTest::keyClicks(screen->moneyTF(), "500");
    if (!waitOrFail([screen] { return screen->footerView()->confirmBtn()->isEnabled(); }))
        return nullptr;
    screen->footerView()->confirmBtn()->click();
    return confirm(screen->sheet()) ? screen : nullptr;
}

inline FullScreenViewController *withdrawal(TradingFixture &fixture) {
    auto *screen = fixture.push(new WithDrawViewController, {});
    if (!waitOrFail([screen] { return !screen->HUD()->isShowing() && screen->moneyTF(); }))
        return nullptr;
    screen->moneyTF()->setText("500");
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->footer()->confirmBtn()->click();
    return screen;
}

// The payment screen confirming the buy, sale or cancellation `builder` names.
inline FullScreenViewController *payment(TradingFixture &fixture, const QVariantMap &passDic, const QString &builder) {
    auto *screen = fixture.push(new PayMentViewController, passDic, builder);
    if (!waitOrFail([screen] { return screen->confirmButton()->isEnabled() && !screen->HUD()->isShowing(); }))
        return nullptr;
    TradingFixture::type(screen->sheet(), TradingFixture::TradePassword);
    screen->confirmButton()->click();
    return screen;
}

inline FullScreenViewController *programme(TradingFixture &fixture) {
    auto *screen = fixture.push(new PlanMoneyInputViewController, {{"step", "0"}, {"programmeId", "1001"}});
    if (!waitOrFail([screen] { return !screen->minPrice().isEmpty(); }))
        return nullptr;
    QTest::keyClicks(screen->cell()->buyPriceTF, "1000");
    screen->footer()->agreeBtn->click();
    screen->footer()->button->click();
    return screen;
}

inline FullScreenViewController *followBuy(TradingFixture &fixture) {
    auto *screen = fixture.push(
        new BuyProCommitOrderViewController,
        {{"ppAmount", "733.30"}, {"price", "1000.00"}, {"code", "000000"}, {"vuserId", "30001"}, {"step", "0"}});
    if (!waitOrFail([screen] {
            return !screen->viewFooter()->tipOneLabel()->text().isEmpty() && !screen->userAsset().amount.isEmpty() &&
                   !screen->bankLimit().max_per_txn.isEmpty();
        }))
        return nullptr;
    screen->viewFooter()->agreeBtn()->click();
    screen->viewFooter()->sureButton()->click();
    return confirm(screen->sheet()) ? screen : nullptr;
}

} // namespace PlaceOrder
