#pragma once

#include "core/session/User.h"

#include <QVariantMap>

// Every asset request is private: it carries the signed-in user's id and auth string.
namespace AssetParams {

inline QVariantMap signedIn(const QVariantMap &more = {}) {
    const User *user = User::shareInstance();
    QVariantMap params{{QStringLiteral("userId"), user->userId}, {QStringLiteral("userAuthStr"), user->userAuthStr}};
    params.insert(more);
    return params;
}

} // namespace AssetParams
