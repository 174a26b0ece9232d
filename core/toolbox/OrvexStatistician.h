#pragma once

#include <QString>
#include <QVariantMap>

// The one door to the analytics kit: page views and events from every part of the app.
class OrvexStatistician {
public:
    OrvexStatistician() = delete;

    // Starts the kit with the app's version and the analytics key.
    static void luanch(const QString &appVersion, const QString &appKey);
    static void profileSignInWithPUID(const QString &puid);
    static void profileSignInWithPUID(const QString &puid, const QString &provider);
    static void profileSignOff();
    static void beginLogPageView(const QString &page);
    static void endLogPageView(const QString &page);
    static void event(const QString &eventId);
    static void event(const QString &eventId, const QVariantMap &attributes);
};
