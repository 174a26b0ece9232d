#pragma once

#include "core/net/DataCenter.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/PlaceholderViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "funds/detail/FundScreens.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "platform/AnalyticsKit.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <memory>

// A phone window whose stack starts on a plain screen, from which the tests open the fund screens against the
// development server.
class FundScreenFixture : public ScreenFixture {
public:
    FundScreenFixture() {
        registerFundScreens();
        server = std::make_unique<TestServer>();
        // The pages' figures are the world's as of this clock: net values ending on 2025-12-11.
        server->startOver(1765500000);
    }

    void reset() {
        UpdateCheck::reset();
        UpdateCheck::setDone();
        resetPromptsAndToasts();
        // Requests the test before left queued would otherwise reach the server during this one, and what it
        // changed in the world would show in this one: each test starts over on the same ports and clock.
        DataCenter::datacenter()->endGeneration();
        HttpClient::shared()->clearConnections();
        HttpClient::shared()->clearCache();
        server->startOver(1765500000);
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        signOut();
        showStack();
    }

    // The world's first development account, with the credential the server issued.
    void signIn(const QString &idCard, const QString &riskLevel) const {
        const WorldSession session = seededSession(*server, QStringLiteral("20001"));
        User *user = User::shareInstance();
        user->userId = session.userId;
        user->userAuthStr = session.auth;
        user->id_card = idCard;
        user->risk_level = riskLevel;
        MobileSession::shareInstance()->setIsLogin(true);
    }

    static DepositionPlan_FundInfo fund(const QString &code, const QString &name, const QString &moneyType,
                                        const QString &changeDate = QString(), const QString &fundType = QString()) {
        DepositionPlan_FundInfo info;
        info.fundCode = code;
        info.fundName = name;
        info.fund_money_type = moneyType;
        info.changeDate = changeDate;
        info.fund_type = fundType;
        return info;
    }

    StockAndFundsDetail2ViewController *open(const DepositionPlan_FundInfo &info) {
        auto *page = new StockAndFundsDetail2ViewController;
        page->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(info)}});
        nav->pushViewController(page, false);
        return page;
    }

    // The fund page once its header reply has been shown.
    StockAndFundsDetail2ViewController *openLoaded(const DepositionPlan_FundInfo &info) {
        StockAndFundsDetail2ViewController *page = open(info);
        const QString path = info.fund_money_type == QLatin1String("1") ? QStringLiteral("fund/GetMoneyFundInfo")
                                                                        : QStringLiteral("fund/getFundInfo");
        if (!waitUntil([&] { return !page->data().header([](const auto &info) { return info.fund_name; }).isEmpty(); }))
            QTest::qFail(qPrintable(QStringLiteral("no header reply for %1 on %2").arg(info.fundCode, path)), __FILE__,
                         __LINE__);
        return page;
    }

    QList<DevServer::Request> requests(const QString &path) const { return server->requestsFor(path); }

    // The screen presented over the stack (the root of its own stack), if any.
    ViewController *presented() const {
        ViewController *shown = nav->presentedViewController();
        if (auto *stack = qobject_cast<NavigationController *>(shown))
            return stack->topViewController();
        return shown;
    }

    static QString screenName(const ViewController *screen) {
        return screen ? ScreenRegistry::screenName(screen) : QString();
    }

    // Events recorded by the analytics kit, oldest first, as {"id", "attributes"}.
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

    static QStringList eventIds() {
        QStringList ids;
        for (const QVariantMap &event : events())
            ids.append(event.value(QStringLiteral("id")).toString());
        return ids;
    }

    std::unique_ptr<TestServer> server;
};
