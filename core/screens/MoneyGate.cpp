/*
 * Runs a chain of checks and screens, and calls the caller's action once BuyGate reports that
 * nothing is missing. pass() asks BuyGate for the current gate and opens the matching screen; when
 * that finishes with status 0, the `again` closure calls pass() anew, so progress is kept in the
 * session and not here. The steps are asynchronous, so closures hold copies of the callbacks and a
 * QPointer to the asking screen, and go quiet once it is destroyed.
 */
#include "core/screens/MoneyGate.h"

#include "core/screens/FullScreenViewController.h"
#include "core/screens/JoinInduce.h"
#include "core/session/BuyGate.h"
#include "core/session/MobileSession.h"
#include "platform/AlertView.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WeChatClient.h"

#include <QPointer>

namespace {

using Guard = QPointer<FullScreenViewController>;

FullScreenViewController *create(const QString &className) {
    ViewController *screen = ScreenRegistry::shared()->create(className);
    auto *full = qobject_cast<FullScreenViewController *>(screen);
    // A screen of another type can't take a dismiss process, so it is deleted here and the caller
    // gets null; deleting null does nothing.
    if (!full)
        delete screen;
    return full;
}

void presentInOwnStack(FullScreenViewController *from, FullScreenViewController *screen) {
    // The screen gets a new stack of its own, apart from the one `from` may be in.
    from->presentViewController(new NavigationController(screen), true);
}

// The sign-in or registration screen; `next` runs after it finished with status 0.
void openSignIn(FullScreenViewController *from, bool registering, std::function<void()> next) {
    FullScreenViewController *screen =
        create(registering ? QStringLiteral("RegistCommitViewController") : QStringLiteral("LoginViewController"));
    if (!screen)
        return;
    if (registering)
        screen->setBuilder(QStringLiteral("regist"));
    // Set by property name, since create() returns only the base type.
    screen->setProperty("wxdelegate", QVariant::fromValue(WeChatClient::shared()->delegate()));
    Guard guard(from);
    screen->setDismissProcess([guard, next](int status) {
        // Any other status, or a destroyed `from`, ends the road here without a word to the
        // caller.
        if (status == 0 && guard)
            next();
    });
    presentInOwnStack(from, screen);
}

// Opens a gate's screen; `done` gets the status it finished with while `from` still exists.
void openGateScreen(FullScreenViewController *from, const QString &className, MoneyGate::Open open,
                    std::function<void(int status)> done) {
    NavigationController *stack = from->navigationController();
    // Pushing needs the asking screen's stack; without one the road stops before a screen is made.
    if (open == MoneyGate::Open::Push && !stack)
        return;
    FullScreenViewController *screen = create(className);
    if (!screen)
        return;
    if (className == QLatin1String("AuthMeViewController"))
        screen->setProperty("authorStyle", QStringLiteral("step1"));
    // The questionnaire returns to the stack index it is given.
    else if (open == MoneyGate::Open::Push)
        screen->setPassDic({{QStringLiteral("step"), QString::number(stack->viewControllers().size())}});
    // Counted before the push: with two screens on the stack, the questionnaire gets "2". A
    // presented one gets no step.
    Guard guard(from);
    screen->setDismissProcess([guard, done](int status) {
        if (guard)
            done(status);
    });
    if (open == MoneyGate::Open::Push)
        stack->pushViewController(screen, true);
    else
        presentInOwnStack(from, screen);
}

// The alert of a stopping gate; `confirmed` runs on its second button.
void ask(BuyGate::Gate gate, std::function<void()> confirmed) {
    auto *alert = new AlertView(QStringLiteral("提示"), BuyGate::alertMessage(gate), nullptr, QStringLiteral("取消"),
                                {BuyGate::alertButton(gate)});
    alert->setTag(gate == BuyGate::RealName ? MoneyGate::RealNameAlertTag : MoneyGate::RiskTestAlertTag);
    alert->setCallback([confirmed](int index) {
        // Index 0 is the cancel button; it runs nothing, so the road ends there.
        if (index == 1)
            confirmed();
    });
    alert->show();
}

} // namespace

void MoneyGate::pass(FullScreenViewController *screen, std::function<void()> passed) {
    pass(screen, std::move(passed), Style());
}

void MoneyGate::pass(FullScreenViewController *screen, std::function<void()> passed, const Style &style) {
    // `again` copies `passed` and `style` because it runs long after this call has returned, when
    // the caller's Style, often a temporary, is gone.
    Guard guard(screen);
    // Every return checks all the gates again with what the screen before left in the session.
    auto again = [guard, passed, style] {
        if (guard)
            pass(guard, passed, style);
    };
    // For a user who is signed out and has no real name yet, the first pass stops at SignIn; after
    // status 0 the next stops at RealName. A screen that ends with 0 but leaves its gate unmet in
    // the session leads to the same gate again.
    switch (const BuyGate::Gate gate = BuyGate::check(MobileSession::shareInstance())) {
    case BuyGate::SignIn:
        signIn(screen, style.signIn, again);
        return;
    case BuyGate::RealName:
        ask(gate, [guard, style, again] {
            if (guard)
                openGateScreen(guard, QStringLiteral("AuthMeViewController"), style.open, [again](int status) {
                    if (status == 0)
                        again();
                });
        });
        return;
    case BuyGate::RiskTest:
        ask(gate, [guard, style, again] {
            if (guard)
                openGateScreen(guard, QStringLiteral("VentureTestViewController"), style.open,
                               [style, again](int status) {
                                   // Called before the status is looked at, so a questionnaire
                                   // that was broken off is reported too.
                                   if (style.riskTestClosed)
                                       style.riskTestClosed();
                                   if (status == 0)
                                       again();
                               });
        });
        return;
    case BuyGate::Passed:
        // With nothing missing, this runs before pass() returns, so callers can't count on it
        // being deferred.
        passed();
        return;
    }
}

void MoneyGate::signIn(FullScreenViewController *screen, SignIn how, std::function<void()> next) {
    if (how == SignIn::SignInScreen) {
        openSignIn(screen, false, std::move(next));
        return;
    }
    Guard guard(screen);
    screen->showJoinInduceViewWithProcess([guard, next](Button *btn) {
        const bool registering = btn->tag() == JoinInduce::RegisterTag;
        // A button with neither tag opens nothing. The guard is needed because the asking screen
        // may be gone by the time the panel is answered.
        if (guard && (registering || btn->tag() == JoinInduce::LoginTag))
            openSignIn(guard, registering, next);
    });
}
