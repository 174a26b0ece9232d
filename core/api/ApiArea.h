#pragma once

#include "core/net/NetRequest.h"

// What the area classes share: the signed-in pair (the user's id and auth string) that private calls carry.
class ApiArea {
protected:
    static QVariantMap signedIn(const QVariantMap &fields = {});
    // The signed-in pair only when someone is signed in.
    static QVariantMap signedInIfAny(const QVariantMap &fields = {});
    // Another user's item, asked with the viewer's own auth string.
    static QVariantMap viewerAuth(const QVariantMap &fields);
    // `fields` with a page number and size, as the paged lists ask.
    static QVariantMap paged(int page, int pageSize, const QVariantMap &fields = {});
};
