#pragma once

#include "community/CommunityScreens.h"
#include "devserver/DevAccounts.h"
#include "tests/home/HomeTesting.h"

// The home folder's fixture with the community's screens, signed in as a development-server account.
class CommunityScreenFixture : public HomeScreenFixture {
public:
    CommunityScreenFixture() { registerCommunityScreens(); }

    // The first development account, with the auth string the server checks.
    static void signInDevAccount() {
        DevAccounts accounts;
        const QJsonObject record = accounts.byPhone(QStringLiteral("13800138000"))->user;
        User *user = User::shareInstance();
        user->userId = record.value(QStringLiteral("userId")).toString();
        user->userAuthStr = record.value(QStringLiteral("userAuthStr")).toString();
        MobileSession::shareInstance()->setIsLogin(true);
    }
};
