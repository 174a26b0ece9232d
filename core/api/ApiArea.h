#pragma once

#include "core/net/NetRequest.h"

// What the area classes share: the signed-in pair (the user's id and auth string) that private calls carry, and the
// calls with rules of their own. A call built as a plain {path, params} is a read, asked fresh and never cached.
class ApiArea {
protected:
    static QVariantMap signedIn(const QVariantMap &fields = {});
    // The signed-in pair only when someone is signed in.
    static QVariantMap signedInIfAny(const QVariantMap &fields = {});
    // Another user's item, asked with the viewer's own auth string.
    static QVariantMap viewerAuth(const QVariantMap &fields);
    // `fields` with a page number and size, as the paged lists ask.
    static QVariantMap paged(int page, int pageSize, const QVariantMap &fields = {});

    // A GET of what every user sees alike, which may be answered from the cache.
    static NetRequest cached(const QString &path, const QVariantMap &params);
    // The user's own change, sent once; a success tells the screens alive what of theirs it changed.
    static NetRequest change(const QString &path, const QVariantMap &params, ChangeNotice::Kinds changes = {});
};
