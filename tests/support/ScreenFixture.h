#pragma once

#include "core/screens/FullScreenViewController.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "tests/support/ScreenTesting.h"

#include <memory>

// What the screen tests' fixtures share: a phone window whose navigation stack starts on a plain screen, and the one
// sign-out.
class ScreenFixture {
public:
    ScreenFixture() { prepareScreenTests(); }

    // Signed out as the app signs out: the user gone, from memory and from the stored session; the phone number the
    // device remembers stays.
    static void signOut() {
        MobileSession::shareInstance()->setIsLogin(false);
        User::shareInstance()->clear();
        MobileSession::shareInstance()->save();
    }

    void close() { window.reset(); }
    ViewController *top() const { return nav->topViewController(); }

    std::unique_ptr<Window> window;
    // The plain screen the stack starts on, when no other root was given.
    FullScreenViewController *home = nullptr;
    NavigationController *nav = nullptr;

protected:
    // A new window on show, its stack starting on `root`, else on a new plain screen.
    void showStack(ViewController *root = nullptr) {
        window = std::make_unique<Window>();
        home = root ? nullptr : new FullScreenViewController;
        nav = new NavigationController(root ? root : home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
};
