#pragma once

#include "devserver/DevServer.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The development server's users. Each account holds the user record the API sends (the app's `User` keys) and
// the secrets the server checks. Two accounts exist from the start:
//   "13800138000" / "abc12345": real-name done, bank card bound, trade password "135790", risk level 3;
//   "13800138001" / "abc12345": signed up only.
class DevAccounts
{
public:
    struct Account {
        QJsonObject user;
        QString password;
        QString tradePassword;
    };

    DevAccounts();

    Account *byUserId(const QString &userId);
    Account *byPhone(const QString &phone);
    // The account whose "userId" and "userAuthStr" the request carries, or null when the pair does not match.
    Account *authorised(const DevServer::Request &request);
    Account &create(const QString &phone, const QString &password);

    // The reply a private path gives when its id/auth pair is missing or wrong.
    static DevServer::Reply notSignedIn();

private:
    QList<Account> m_accounts;
    int m_nextId = 20001;
};
