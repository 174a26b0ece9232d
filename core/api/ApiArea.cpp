/*
 * Builds the parameter maps and requests that the area classes nest: signedIn puts the user's id
 * around viewerAuth, which puts the auth string around the caller's fields. Both read the shared
 * User when called, so a request carries the session of the moment it was built, not of the moment
 * it is sent.
 */
#include "core/api/ApiArea.h"

#include "core/session/User.h"

QVariantMap ApiArea::signedIn(const QVariantMap &fields) {
    QVariantMap params{{QStringLiteral("userId"), User::shareInstance()->userId}};
    // Inserting a map replaces equal keys, so a "userId" in `fields` wins over the session's.
    params.insert(viewerAuth(fields));
    return params;
}

QVariantMap ApiArea::signedInIfAny(const QVariantMap &fields) {
    return User::shareInstance()->userId.isEmpty() ? fields : signedIn(fields);
}

QVariantMap ApiArea::viewerAuth(const QVariantMap &fields) {
    QVariantMap params{{QStringLiteral("userAuthStr"), User::shareInstance()->userAuthStr}};
    params.insert(fields);
    return params;
}

QVariantMap ApiArea::paged(int page, int pageSize, const QVariantMap &fields) {
    QVariantMap params{{QStringLiteral("page"), QString::number(page)},
                       {QStringLiteral("pageSize"), QString::number(pageSize)}};
    params.insert(fields);
    return params;
}

NetRequest ApiArea::cached(const QString &path, const QVariantMap &params) {
    NetRequest request{path, params};
    request.cacheable = true;
    return request;
}

NetRequest ApiArea::change(const QString &path, const QVariantMap &params, ChangeNotice::Kinds changes) {
    NetRequest request{path, params, QStringLiteral("POST")};
    request.once = true;
    request.changes = changes;
    return request;
}
