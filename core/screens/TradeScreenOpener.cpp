/*
 * Opens the buy or sale input screen for an order. The order's fields are packed into a text-keyed
 * map, the screen is created by its registered name, the map is handed over, and only then is the
 * screen pushed.
 */
#include "core/screens/TradeScreenOpener.h"

#include "core/screens/FullScreenViewController.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

namespace {

QString inputScreen(TradeScreenOpener::Trade trade) {
    return trade == TradeScreenOpener::Buy ? QStringLiteral("BuyFundInputViewController")
                                           : QStringLiteral("SaleFundInputViewController");
}

} // namespace

void TradeScreenOpener::open(NavigationController *nav, Trade trade, const Order &order) {
    if (!nav)
        return;
    // The step travels as text like the other values: 2 becomes "2".
    QVariantMap handOver{{QStringLiteral("code"), order.code},
                         {QStringLiteral("name"), order.name},
                         {QStringLiteral("state"), QStringLiteral("real")},
                         {QStringLiteral("fund_money_type"), order.fundMoneyType},
                         {QStringLiteral("step"), QString::number(order.step)}};
    // Without an amount the key is left out altogether; an amount that is set but empty still adds
    // it.
    if (order.amount)
        handOver.insert(QStringLiteral("amount"), *order.amount);
    ViewController *screen = ScreenRegistry::shared()->create(inputScreen(trade));
    // The hand-over comes before the push, so the screen already has its order when it goes on the
    // stack.
    if (auto *input = qobject_cast<FullScreenViewController *>(screen))
        input->setPassDic(handOver);
    nav->pushViewController(screen, true);
}
