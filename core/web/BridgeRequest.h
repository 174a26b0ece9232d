#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

// One call of a page to the app: an address "scheme://host[/…][?query]#fragment", where the fragment is a
// percent-encoded JSON text.
struct BridgeRequest {
    // Constant expressions, so the schemes can be registered before any static object is built.
    static constexpr QLatin1String ThirdPartCallBack{"thirdpartcallback"};
    static constexpr QLatin1String HybridInteraction{"hybridinteraction"};
    static constexpr QLatin1String OrvexStatistic{"orvexstatistic"};
    // The three schemes in lower case, as the engine reports them.
    static QStringList schemes();

    static bool isBridgeAddress(const QUrl &url);
    static BridgeRequest fromUrl(const QUrl &url);

    // The parameter as text; the empty text when it is missing or null.
    QString param(const QString &key) const;
    bool hasJsonFragment() const { return fragment.isValid(); }

    QString address;    // the whole address as the engine handed it over
    QString scheme;     // lower case
    QString host;       // lower case
    QVariant fragment;  // the parsed JSON value; invalid when the fragment is not JSON
    QVariantMap params; // the fragment when it is an object
    QString action;
};
