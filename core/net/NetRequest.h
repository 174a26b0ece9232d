#pragma once

#include "core/net/ChangeNotice.h"

#include <QString>
#include <QVariantMap>

// What a screen asks of the server: a path, the fields it sends, how it sends them, and the call's rules. The area
// classes of core/api build these and decide each call's rules there; NetTask copies one, so the asker's fields are
// never changed.
struct NetRequest {
    QString path;
    QVariantMap params;
    QString method = QStringLiteral("GET");
    // The user's own change of the server's state: sent as a POST the HTTP layer never sends a second time, whatever
    // `method` says, never answered from the cache, and carrying the request key of its user action (RequestKeys).
    bool once = false;
    // A GET of what every user sees alike, answered from the cache first and kept in it; no other call touches it.
    bool cacheable = false;
    // What a successful reply changed, told to every screen alive; a change that shows nowhere names nothing.
    ChangeNotice::Kinds changes = {};

    // The same call sent as a form POST, as some screens ask a query.
    NetRequest posted() const {
        NetRequest request = *this;
        request.method = QStringLiteral("POST");
        return request;
    }
};
