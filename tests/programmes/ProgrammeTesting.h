/*
 * Gives the programme tests their common ground: a development server, the registered screens, and
 * a window with a navigation stack. The fixture is built once per test class; reset() then runs
 * before a test, puts the shared singletons back to a known state, and shows a fresh stack.
 * signIn() has to follow reset(), which signs out. Tests push screens on the stack, then read back
 * what the server received or which overlay or alert is showing.
 */
#pragma once

#include "core/net/DataCenter.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/JoinInduce.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "funds/detail/FundScreens.h"
#include "home/HomeScreens.h"
#include "platform/AlertView.h"
#include "platform/AnalyticsKit.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "programmes/ProgrammeScreens.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QFile>
#include <QTest>

#include <memory>

// A phone window whose stack starts on a plain screen, over the development server, for the programme screens.
class ProgrammeFixture : public ScreenFixture {
public:
    ProgrammeFixture() {
        registerFundScreens();
        registerHomeScreens();
        registerProgrammeScreens();
        server = std::make_unique<TestServer>();
    }

    void reset() {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        HttpClient::shared()->clearCache();
        // Replies scripted by the test before would otherwise answer this one's requests.
        server->clearScripts();
        // Requests the test before left queued would otherwise reach the server during this one.
        DataCenter::datacenter()->endGeneration();
        // Comes after the old generation has ended, so the request counts a test compares start
        // from nothing.
        server->clearRequests();
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        signOut();
        showStack();
    }

    // Signs in as the development server's first user, with the real-name and risk state given.
    void signIn(const QString &idCard, const QString &riskLevel) const {
        // Fills the shared user directly, without the sign-in screens. The user id and auth string
        // come from the server's own seeded session, so the two sides agree on who is asking.
        const WorldSession session = seededSession(*server, QStringLiteral("20001"));
        User *user = User::shareInstance();
        user->userId = session.userId;
        user->userAuthStr = session.auth;
        user->id_card = idCard;
        user->risk_level = riskLevel;
        MobileSession::shareInstance()->setIsLogin(true);
    }

    // The first sign-in panel lying over the window, or null when there is none.
    JoinInduce *panel() const {
        for (QWidget *overlay : window->overlays()) {
            if (auto *found = qobject_cast<JoinInduce *>(overlay))
                return found;
        }
        return nullptr;
    }

    static AlertView *lastAlert() {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        // Null when no alert is showing, so callers check it before they read the message.
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }
    static QString screenName(const ViewController *screen) {
        return screen ? ScreenRegistry::screenName(screen) : QString();
    }

    std::unique_ptr<TestServer> server;
};
