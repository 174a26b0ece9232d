#pragma once

// A server started on a world kept in a folder that holds many accounts, written as the world keeps them (in place of
// as many sign-ups), which it takes up as after any restart.

#include "devserver/app/DevServer.h"
#include "devserver/world/DevCredential.h"
#include "devserver/world/DevSecret.h"
#include "devserver/world/DevWorld.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// The number of the `n`th account added, which signs in with "abc12345".
inline QString addedAccountsPhone(int n) {
    return QStringLiteral("137%1").arg(n, 8, 10, QLatin1Char('0'));
}

// A server on the world in `folder` at `now`, with `added` accounts more than the seed's two.
inline std::unique_ptr<DevServer> serverAmongAccounts(const QString &folder, qint64 now, int added) {
    {
        DevServer seeding(QStringLiteral(":/fixtures"), folder, now);
        const QString password = DevSecret(QStringLiteral("abc12345")).stored();
        QList<QVariantList> accounts;
        QList<QVariantList> users;
        for (int n = 0; n < added; ++n) {
            const QString userId = QString::number(100000 + n);
            const QString phone = addedAccountsPhone(n);
            const QJsonObject record{{QStringLiteral("userId"), userId}, {QStringLiteral("phone"), phone}};
            accounts.append({userId, QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)), password,
                             QString(), DevCredential::issue().stored(), phone, QString(), QString(), QString()});
            users.append({userId, phone});
        }
        DevWorld &world = seeding.world();
        const bool added = world.transaction([&] {
            world.execEach("INSERT INTO accounts(user_id, record, password, trade_password, credential, "
                           "phone, open_id, sign_in_guesses, trade_guesses) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           accounts);
            world.execEach("INSERT INTO users(id, nickname) VALUES (?, ?)", users);
        });
        if (!added)
            qFatal("the accounts were not added to the development world");
    }
    return std::make_unique<DevServer>(QStringLiteral(":/fixtures"), folder, now);
}
