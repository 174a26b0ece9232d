#pragma once

#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/WorldSession.h"

#include <QJsonObject>

#include <memory>

// A phone window whose stack starts on a plain screen, signed in as the development server's ready account
// (real name, a bound card, trade password "135790", cash in its account, shares of 960004 and a history of orders),
// with a fresh world for every test so the books start over, its clock on a Tuesday morning.
class ReadyAccountFixture : public ScreenFixture {
public:
    // 2026-12-15 09:00 in Shanghai, a Tuesday before the exchanges open: the ready account's buy of Monday, whose net
    // value is known, waits for the opening, its programme paid Monday evening for the one after.
    static constexpr qint64 WorldNow = 1797296400;

    void reset() {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        HttpClient::shared()->setTransferTimeout(HttpClient::DefaultTransferTimeout);
        HttpClient::shared()->clearCache();
        window.reset();
        // A fresh world for every test, on the ports the app was pointed at.
        if (server)
            HttpClient::shared()->clearConnections();
        else
            server = std::make_unique<TestServer>();
        server->startOver(WorldNow);
        signIn(QStringLiteral("13800138000"));
        showStack();
    }

    void signIn(const QString &phone) const { signInSeeded(*server, phone); }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }
    // What the world answers the signed-in user on `path`: the figures a screen of it must show.
    QJsonValue truthOf(const QString &path, const WorldSession::Params &params = {}) const {
        const User *user = User::shareInstance();
        return WorldSession{*server, user->userId, user->userAuthStr}.result(path, params);
    }
    QJsonObject truth(const QString &path, const WorldSession::Params &params = {}) const {
        return truthOf(path, params).toObject();
    }

    std::unique_ptr<TestServer> server;
};
