#pragma once

#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/JoinInduce.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "funds/detail/FundScreens.h"
#include "home/HomeScreens.h"
#include "platform/AnalyticsKit.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

// A screen that notes what a pushed or presented screen hands back to it.
class OpenerScreen : public FullScreenViewController {
public:
    int passValueCalls = 0;
    void passValue(const QVariant &) override { ++passValueCalls; }
};

// A phone window whose stack starts on a plain screen, over the development server, for the home folder's screens.
class HomeScreenFixture : public ScreenFixture {
public:
    HomeScreenFixture() {
        registerFundScreens();
        registerHomeScreens();
        server = std::make_unique<TestServer>();
    }

    // From now on every request goes through `proxy`, which can hold a path's replies until the test lets them go,
    // however slowly the server answers the others. Called before the first request leaves: the app keeps the
    // address it first asked.
    void passThroughProxy() {
        proxy = std::make_unique<DroppingProxy>(server->apiPort());
        Config::shareInstance()->setHostName(proxy->host());
    }

    // `root` becomes the stack's root; by default a plain screen. `prepare` runs in the fresh world before the stack
    // shows, so what it scripts is there for the requests the root sends as it loads.
    void reset(ViewController *root = nullptr, const std::function<void()> &prepare = {}) {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        HttpClient::shared()->clearCache();
        if (proxy)
            proxy->release();
        // Requests the test before left queued would otherwise reach the server during this one, and what it
        // changed in the world would show in this one: each test starts over on the same ports.
        DataCenter::datacenter()->endGeneration();
        HttpClient::shared()->clearConnections();
        server->startOver();
        // The home tests sign in a user of their own, whom the community's praise paths do not know.
        for (const char *path : {"feed/praisefeed", "feed/delpraise"})
            server->script(QLatin1String(path), DevServer::Reply::success(QJsonObject{}));
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        if (prepare)
            prepare();
        opener = new OpenerScreen;
        showStack(root ? root : opener);
    }

    // The world's first development account, with the credential the server issued.
    void signIn() const {
        const WorldSession session = seededSession(*server, QStringLiteral("20001"));
        User *user = User::shareInstance();
        user->userId = session.userId;
        user->userAuthStr = session.auth;
        MobileSession::shareInstance()->setIsLogin(true);
    }

    // A home page written for the layout tests, its edge cases included, its pictures on the server's web port; the
    // world's own home page is the world tests' and the road tests'.
    static QByteArray samplePage(const DevServer &server) {
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/home/data/home-index.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the sample home page is missing");
        return file.readAll().replace("http://127.0.0.1:8081",
                                      QStringLiteral("http://127.0.0.1:%1").arg(server.webPort()).toUtf8());
    }

    static QJsonObject samplePageResult(const DevServer &server) {
        return QJsonDocument::fromJson(samplePage(server)).object().value("data").toObject().value("result").toObject();
    }

    void push(ViewController *screen) { nav->pushViewController(screen, false); }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }

    // The top screen of what is presented over the window's stack, if anything.
    ViewController *presented() const {
        ViewController *shown = nav->presentedViewController();
        if (auto *stack = qobject_cast<NavigationController *>(shown))
            return stack->topViewController();
        return shown;
    }

    static QString screenName(const ViewController *screen) {
        return screen ? ScreenRegistry::screenName(screen) : QString();
    }

    static QStringList eventIds() {
        QStringList ids;
        QFile file(AnalyticsKit::shared()->logFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return ids;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QVariantMap entry = QJsonDocument::fromJson(line).toVariant().toMap();
            if (entry.value(QStringLiteral("kind")) == QLatin1String("event"))
                ids.append(entry.value(QStringLiteral("id")).toString());
        }
        return ids;
    }

    bool joinPanelShown() const {
        for (QWidget *overlay : window->overlays()) {
            if (qobject_cast<JoinInduce *>(overlay))
                return true;
        }
        return false;
    }

    // Events with their attributes, oldest first, as {"id", "attributes"}.
    static QList<QVariantMap> events() {
        QList<QVariantMap> found;
        QFile file(AnalyticsKit::shared()->logFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QVariantMap entry = QJsonDocument::fromJson(line).toVariant().toMap();
            if (entry.value(QStringLiteral("kind")) == QLatin1String("event"))
                found.append(entry);
        }
        return found;
    }

    static DevServer::Reply list(const QJsonArray &items) { return DevServer::Reply::success(items); }

    std::unique_ptr<TestServer> server;
    // Set by passThroughProxy().
    std::unique_ptr<DroppingProxy> proxy;
    OpenerScreen *opener = nullptr;
};
