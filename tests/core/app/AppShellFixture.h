#pragma once

#include "account/common/AccountField.h"
#include "account/login/LoginFooterView.h"
#include "account/login/LoginViewController.h"
#include "app/AppScreens.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/Settle.h"
#include "tests/support/TestServer.h"
#include "tests/support/WorldSession.h"

#include <QNetworkReply>
#include <QTest>

#include <functional>
#include <memory>

// The whole app, its five tabs over a fresh development world, launched signed in as a development account.
class AppShellFixture {
public:
    AppShellFixture() {
        prepareScreenTests();
        registerAppScreens();
        Utils::setBool(true, QStringLiteral("everShow"));
    }

    // `before` readies the world before the app's first request.
    void launch(const QString &phone = QStringLiteral("13800138000"), const std::function<void()> &before = {}) {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        if (server) {
            DataCenter::datacenter()->endGeneration();
            HttpClient::shared()->clearConnections();
            server->startOver();
        } else {
            server = std::make_unique<TestServer>();
        }
        HttpClient::shared()->clearCache();
        if (before)
            before();
        if (phone.isEmpty())
            ScreenFixture::signOut();
        else
            signIn(phone);
        delegate = std::make_unique<AppDelegate>();
        delegate->didFinishLaunchingWithOptions({});
        settle();
    }

    void close() {
        resetPromptsAndToasts();
        delegate.reset();
    }

    // As a stored session of the account brings it back at launch.
    void signIn(const QString &phone) const {
        signInSeeded(*server, phone);
        MobileSession::shareInstance()->save();
    }

    // The world's own account of `phone`, for readying the world.
    WorldSession world(const QString &phone = QStringLiteral("13800138000")) const {
        return WorldSession::signIn(*server, phone);
    }

    // Types the account's number and password into the sign-in screen shown and signs in.
    void signInOnTheLoginScreen(const QString &phone) {
        LoginViewController *login = nullptr;
        QVERIFY(waitUntil([this, &login] {
            login = window()->findChild<LoginViewController *>();
            return login && login->isOnScreen();
        }));
        login->PhoneInput()->clear();
        QTest::keyClicks(login->PhoneInput(), phone);
        login->PasswordInput()->clear();
        QTest::keyClicks(login->PasswordInput(), QStringLiteral("abc12345"));
        login->footerView()->loginBtn()->click();
        QVERIFY(waitUntil([this] { return !window()->findChild<LoginViewController *>(); }));
        settle();
    }

    ZOVTabBarViewController *shell() const {
        return qobject_cast<ZOVTabBarViewController *>(delegate->window()->rootViewController());
    }
    Window *window() const { return delegate->window(); }
    NavigationController *stack(int tab) const {
        return qobject_cast<NavigationController *>(shell()->viewControllers().at(tab));
    }
    ViewController *top(int tab) const { return stack(tab)->topViewController(); }
    template <class Screen> Screen *root(int tab) const {
        return qobject_cast<Screen *>(stack(tab)->viewControllers().value(0));
    }

    // A tap on the tab's item, then every reply it asks for.
    void selectTab(int tab) {
        shell()->setSelectedIndex(tab);
        settle();
    }
    void push(int tab, ViewController *screen) {
        stack(tab)->pushViewController(screen, false);
        settle();
    }
    void pop(int tab) {
        stack(tab)->popViewController(false);
        settle();
    }

    // Lets every reply land, and what the replies ask for in turn; an app that stays busy fails the running test.
    void settle(const char *file = __builtin_FILE(), int line = __builtin_LINE()) const {
        if (!::settle())
            QTest::qFail("the app stays busy", file, line);
    }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<AppDelegate> delegate;
};
