#pragma once

#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "devserver/DevAccounts.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestServer.h"

#include <QAbstractNetworkCache>
#include <QJsonObject>

#include <memory>

// A phone window whose stack starts on a plain screen, signed in as the development server's ready account
// (real name, a bound card, trade password "135790", cash 10000.00 and 1000 shares of 960004), with a fresh
// world for every test so the books start over.
class ReadyAccountFixture {
public:
    ReadyAccountFixture() { prepareScreenTests(); }

    void reset() {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        HttpClient::shared()->setTransferTimeout(HttpClient::DefaultTransferTimeout);
        HttpClient::shared()->manager()->cache()->clear();
        window.reset();
        // A fresh world for every test, on the ports the app was pointed at.
        if (server) {
            HttpClient::shared()->manager()->clearConnectionCache();
            server->startOver();
        } else {
            server = std::make_unique<TestServer>();
        }
        signIn(QStringLiteral("13800138000"));
        window = std::make_unique<Window>();
        home = new FullScreenViewController;
        nav = new NavigationController(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }

    void close() { window.reset(); }

    static void signIn(const QString &phone) {
        DevAccounts accounts;
        const QJsonObject seeded = accounts.byPhone(phone)->user;
        User *user = User::shareInstance();
        user->clear();
        user->userId = seeded.value(QStringLiteral("userId")).toString();
        user->userAuthStr = seeded.value(QStringLiteral("userAuthStr")).toString();
        user->id_card = seeded.value(QStringLiteral("id_card")).toString();
        user->bank_card = seeded.value(QStringLiteral("bank_card")).toString();
        user->risk_level = seeded.value(QStringLiteral("risk_level")).toString();
        MobileSession::shareInstance()->setIsLogin(true);
    }

    static void signOut() {
        MobileSession::shareInstance()->setIsLogin(false);
        User::shareInstance()->clear();
    }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }
    ViewController *top() const { return nav->topViewController(); }

    std::unique_ptr<TestServer> server;
    std::unique_ptr<Window> window;
    FullScreenViewController *home = nullptr;
    NavigationController *nav = nullptr;
};
