#pragma once

#include "account/AccountScreens.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "devserver/world/DevAccounts.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

// A phone window over the development server for the personal centre's screens: either a plain stack or the
// whole tab shell.
class CentreFixture : public ScreenFixture {
public:
    CentreFixture() {
        registerAccountScreens();
        server = std::make_unique<TestServer>();
    }

    void reset() {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        HttpClient::shared()->clearCache();
        server->clearScripts();
        // Requests the test before left queued would otherwise reach the server during this one.
        DataCenter::datacenter()->endGeneration();
        server->clearRequests();
        // A device that never signed in: no phone number remembered either.
        User::shareInstance()->phone.clear();
        signOut();
        showStack();
    }

    // The tab shell as the window's root, on the "我的" tab.
    ZOVTabBarViewController *showShell() {
        window = std::make_unique<Window>();
        auto *shell = new ZOVTabBarViewController;
        window->setRootViewController(shell);
        window->makeKeyAndVisible();
        shell->setSelectedIndex(4);
        nav = qobject_cast<NavigationController *>(shell->selectedViewController());
        return shell;
    }

    // Signs a seeded account in: 20001 is real-name authenticated with a risk level, 20002 only signed up.
    void signInSeeded(const QString &userId) const {
        User *user = User::shareInstance();
        user->userId = userId;
        user->userAuthStr = seededSession(*server, userId).auth;
        MobileSession::shareInstance()->setIsLogin(true);
    }

    template <class T> T *push(T *screen) {
        nav->pushViewController(screen, false);
        return screen;
    }

    ViewController *presented() const {
        ViewController *shown = window->rootViewController()->presentedViewController();
        if (!shown && nav)
            shown = nav->presentedViewController();
        if (auto *stack = qobject_cast<NavigationController *>(shown))
            return stack->topViewController();
        return shown;
    }

    static QString screenName(const ViewController *screen) {
        return screen ? ScreenRegistry::screenName(screen) : QString();
    }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }

    // What the server answers the signed-in user for `path`, asked directly rather than by a screen.
    QJsonObject signedInResult(const QString &path) const {
        const User *user = User::shareInstance();
        const DevServer::Reply reply = server->answer(
            {QStringLiteral("GET"), path, {{"userId", user->userId}, {"userAuthStr", user->userAuthStr}}, {}});
        return QJsonDocument::fromJson(reply.body)["data"]["result"].toObject();
    }

    std::unique_ptr<TestServer> server;
};
