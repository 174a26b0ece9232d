#pragma once

#include <QString>
#include <QVariantMap>

// What a remote notification asks to open: "relate_type" 1 a feed page, 2 a fund, 3 a user's page, anything else
// nothing; "relate_content" names the feed, fund or user.
struct PushPayload {
    static PushPayload fromPayload(const QVariantMap &payload);

    // The feed page of a type 1 push: a page of the site with the signed-in user's credentials.
    QString feedAddress() const;

    int relateType = 0;
    QString content;
};
