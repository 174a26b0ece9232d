#pragma once

#include "account/AccountScreens.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "devserver/world/DevAccounts.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/Toast.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

// A phone window whose stack starts on a plain screen, from which the tests open the account screens against the
// development server, and the reports the screens' completion blocks made.
class AccountScreenFixture : public ScreenFixture {
public:
    AccountScreenFixture() {
        registerAccountScreens();
        server = std::make_unique<TestServer>();
    }

    void reset() {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        server->clearScripts();
        // Requests the test before left queued would otherwise reach the server during this one.
        DataCenter::datacenter()->endGeneration();
        server->clearRequests();
        // A device that never signed in: no phone number remembered either.
        User::shareInstance()->phone.clear();
        signOut();
        reports.clear();
        showStack();
    }

    // Signs a seeded account in without the sign-in screen: 20001 is ready to buy, 20002 only signed up.
    void signInSeeded(const QString &userId) const {
        User *user = User::shareInstance();
        user->userId = userId;
        user->userAuthStr = seededSession(*server, userId).auth;
        MobileSession::shareInstance()->setIsLogin(true);
    }

    FullScreenViewController *create(const QString &name) {
        auto *screen = qobject_cast<FullScreenViewController *>(ScreenRegistry::shared()->create(name));
        screen->setDismissProcess([this](int status) { reports.append(status); });
        return screen;
    }

    // Presents the screen as the root of its own stack, as the gates do.
    FullScreenViewController *present(const QString &name) {
        FullScreenViewController *screen = create(name);
        nav->presentViewController(new NavigationController(screen), false);
        return screen;
    }

    FullScreenViewController *push(const QString &name, const QVariantMap &passDic = {}) {
        FullScreenViewController *screen = create(name);
        screen->setPassDic(passDic);
        nav->pushViewController(screen, false);
        return screen;
    }

    // The screen on top of the stack presented over the window's stack, if any.
    ViewController *presented() const {
        ViewController *shown = nav->presentedViewController();
        if (auto *stack = qobject_cast<NavigationController *>(shown))
            return stack->topViewController();
        return shown;
    }

    NavigationController *presentedStack() const {
        return qobject_cast<NavigationController *>(nav->presentedViewController());
    }

    static QString screenName(const ViewController *screen) {
        return screen ? ScreenRegistry::screenName(screen) : QString();
    }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }

    // True when the stored settings file, read from disk, holds `secret` in any form the archive could take.
    static bool settingsFileHolds(const QString &secret) {
        UserDefaults::standardUserDefaults()->synchronize();
        const QString path = UserDefaults::standardUserDefaults()->fileName();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray raw = file.readAll();
        if (raw.contains(secret.toUtf8()))
            return true;
        QSettings settings(path, QSettings::IniFormat);
        const QByteArray archive = settings.value(MobileSession::ArchiveKey).toByteArray();
        QByteArray utf16;
        for (QChar c : secret) {
            utf16.append(char(c.unicode() >> 8));
            utf16.append(char(c.unicode() & 0xff));
        }
        return archive.contains(secret.toUtf8()) || archive.contains(utf16);
    }

    static bool archiveStored() {
        UserDefaults::standardUserDefaults()->synchronize();
        QSettings settings(UserDefaults::standardUserDefaults()->fileName(), QSettings::IniFormat);
        return !settings.value(MobileSession::ArchiveKey).toByteArray().isEmpty();
    }

    std::unique_ptr<TestServer> server;
    QList<int> reports;
};
