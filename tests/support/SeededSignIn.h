#pragma once

#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/WorldSession.h"

#include <QJsonObject>
#include <QMetaProperty>

// An account of `server`'s world with the credential the server issued it, which this process knows: whatever a test
// did to its password, and whatever the server's replies are scripted to be.
inline WorldSession seededSession(DevServer &server, const QString &userId) {
    DevAccounts accounts(server.world());
    const DevAccounts::Account *account = accounts.byUserId(userId);
    if (!account || account->credential.text().isEmpty())
        qFatal("the development world holds no account %s of this process", qPrintable(userId));
    return {server, userId, account->credential.text()};
}

// The app signed in as a seeded account of `server`'s world, as its stored session would bring it back.
inline void signInSeeded(DevServer &server, const QString &phone) {
    DevAccounts accounts(server.world());
    const QJsonObject seeded = accounts.byPhone(phone)->user;
    User *user = User::shareInstance();
    user->clear();
    const QMetaObject &meta = User::staticMetaObject;
    for (const char *key : {"userId", "nick", "id_card", "bank_card", "bank_name", "risk_level"})
        meta.property(meta.indexOfProperty(key)).writeOnGadget(user, seeded.value(QLatin1String(key)).toString());
    user->userAuthStr = seededSession(server, user->userId).auth;
    user->phone = phone;
    MobileSession::shareInstance()->setIsLogin(true);
}
