#pragma once

#include "ProgrammeTesting.h"

#include "programmes/PlanMoneyInputViewController.h"
#include "programmes/PlanMoneyInputViews.h"
#include "programmes/PurchasePlanDetailViewController.h"
#include "tests/support/EventLoopWait.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/pay/PayMentViewController.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QLineEdit>

// Steps of the programme buying road that several tests take.
namespace ProgrammeOrderTesting {

// Orders the development server's first programme (1,000.00 minimum) and returns its detail page, on top.
inline PurchasePlanDetailViewController *placeOrder(ProgrammeFixture &fixture, const QString &amount) {
    auto *entry = new PlanMoneyInputViewController;
    entry->setPassDic(
        {{QStringLiteral("step"), QStringLiteral("0")}, {QStringLiteral("programmeId"), QStringLiteral("1001")}});
    fixture.nav->pushViewController(entry, false);
    if (!waitUntil([entry] { return !entry->minPrice().isEmpty(); }))
        return nullptr;
    QTest::keyClicks(entry->cell()->buyPriceTF, amount);
    entry->footer()->agreeBtn->click();
    entry->footer()->button->click();
    if (!waitUntil([&fixture] { return qobject_cast<PurchasePlanDetailViewController *>(fixture.top()); }))
        return nullptr;
    auto *detail = static_cast<PurchasePlanDetailViewController *>(fixture.top());
    if (!waitUntil([detail] { return detail->fundInfoList().size() == 4; }))
        return nullptr;
    return detail;
}

// Types the development account's trade password into the payment screen on top and confirms; true once the
// screen named `next` is on top.
inline bool pay(ProgrammeFixture &fixture, const QString &next) {
    auto *payment = qobject_cast<PayMentViewController *>(fixture.top());
    if (!payment || !waitUntil([payment] { return payment->confirmButton()->isEnabled(); }))
        return false;
    for (QChar digit : QStringLiteral("135790"))
        payment->sheet()->keyboard()->keyTitled(QString(digit))->click();
    payment->confirmButton()->click();
    return waitUntil([&fixture, next] { return ProgrammeFixture::screenName(fixture.top()) == next; });
}

} // namespace ProgrammeOrderTesting
