#pragma once

#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"

#include <QJsonObject>
#include <QMetaProperty>

// The app signed in as a seeded account of the development world, as its stored session would bring it back.
inline void signInSeeded(DevWorld &world, const QString &phone) {
    DevAccounts accounts(world);
    const QJsonObject seeded = accounts.byPhone(phone)->user;
    User *user = User::shareInstance();
    user->clear();
    const QMetaObject &meta = User::staticMetaObject;
    for (const char *key : {"userId", "userAuthStr", "nick", "id_card", "bank_card", "bank_name", "risk_level"})
        meta.property(meta.indexOfProperty(key)).writeOnGadget(user, seeded.value(QLatin1String(key)).toString());
    user->phone = phone;
    MobileSession::shareInstance()->setIsLogin(true);
}
