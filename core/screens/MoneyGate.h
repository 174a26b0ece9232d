#pragma once

#include <functional>

class FullScreenViewController;

// Leads the user through the money gate (BuyGate) before money moves: signed in, real-name authentication done,
// a risk level of at least 1. The first gate not passed opens its screen by name: sign-in, "AuthMeViewController"
// at "step1" or "VentureTestViewController", the last two after an alert ("取消" stops the road). The road goes
// on only when that screen finishes with status 0, and then every gate is checked again; `passed` runs once all
// are passed, and never after the screen that asked is gone. A screen uses it like this:
//
//     void SomeBuyScreen::buyTapped() {
//         MoneyGate::pass(this, [this] { pushOrderInput(); });
//     }
//
// or asks through the sign-in invitation panel and pushes the gate screens on its own stack:
//
//     MoneyGate::pass(this, [this] { pushOrderInput(); },
//                     {MoneyGate::SignIn::InvitationPanel, MoneyGate::Open::Push});
class MoneyGate {
public:
    enum class SignIn { SignInScreen, InvitationPanel };
    enum class Open { Present, Push };
    static constexpr int RealNameAlertTag = 100;
    static constexpr int RiskTestAlertTag = 101;

    struct Style {
        SignIn signIn = SignIn::SignInScreen;
        Open open = Open::Present;
        // Runs when the risk questionnaire closes, whatever its status, before the road goes on.
        std::function<void()> riskTestClosed = {};
    };

    MoneyGate() = delete;

    static void pass(FullScreenViewController *screen, std::function<void()> passed);
    static void pass(FullScreenViewController *screen, std::function<void()> passed, const Style &style);
    // Signing in alone: `next` runs only after a sign-in or registration that finished with status 0.
    static void signIn(FullScreenViewController *screen, SignIn how, std::function<void()> next);
};
