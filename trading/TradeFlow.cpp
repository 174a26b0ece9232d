/*
 * Opens the screens that follow an order: the openers build the page, give it the calling screen's
 * hand-over through carryOn() and push it on that screen's navigation stack. They set everything
 * before the push, and delete the page when the screen is in no stack, since nothing would own it
 * then.
 */
#include "trading/TradeFlow.h"

#include "core/screens/FullScreenViewController.h"
#include "core/toolbox/OutsideText.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "trading/models/DealItemModel.h"
#include "trading/result/WebSuccessViewController.h"

QVariantMap TradeFlow::carryOn(FullScreenViewController *screen, const QVariantMap &first) {
    QVariantMap next = first;
    const QVariantMap &own = screen->passDic();
    // insert() overwrites, so on a shared key the screen's own entry replaces the one in first.
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        next.insert(it.key(), it.value());
    return next;
}

void TradeFlow::openOrderProgress(FullScreenViewController *screen, AssetsApi::OrderKind kind, const QString &ttyId,
                                  const QString &detailId) {
    // Created by its registered name, so this code needs no header of that page. The cast then
    // finds out whether it takes a hand-over.
    ViewController *page = ScreenRegistry::shared()->create(QStringLiteral("PurchaseRecordViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(page)) {
        DealItemModel deal;
        deal.amountType = AssetsApi::wire(kind);
        deal.ttyId = ttyId;
        deal.detailId = detailId;
        full->setPassDic(carryOn(screen));
        full->setPassValue(QVariant::fromValue(deal));
    }
    if (NavigationController *nav = screen->navigationController())
        nav->pushViewController(page, true);
    else
        delete page;
}

void TradeFlow::openResult(FullScreenViewController *screen, const QString &builder, const QString &state,
                           const QString &hintMessage) {
    auto *page = new WebSuccessViewController;
    // The state and the hint sit inside jsonDic, one level below builder, which is where the
    // result page looks for them.
    page->setPassDic(
        carryOn(screen, {{QStringLiteral("builder"), builder},
                         {QStringLiteral("jsonDic"), QVariantMap{{QStringLiteral("state"), state},
                                                                 {QStringLiteral("hintMessage"), hintMessage}}}}));
    if (NavigationController *nav = screen->navigationController())
        nav->pushViewController(page, true);
    else
        delete page;
}

void TradeFlow::openUnknownOutcome(FullScreenViewController *screen, const QString &builder) {
    openResult(screen, builder, WebSuccessViewController::UnknownState, QString());
}

QString TradeFlow::shortFundName(const QString &name) {
    return name.size() >= 13 ? OutsideText::join(QStringLiteral("%1..."), name.left(12)) : name;
}
