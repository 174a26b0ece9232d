#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The app's toolbox: class methods every subsystem calls. The implementation is split by job into the
// Utils*.cpp files beside this header.
class Utils
{
public:
    Utils() = delete;

    // Stored settings (UtilsSettings.cpp)
    static void setString(const QString &value, const QString &key);
    static QString getStringForKey(const QString &key);
    static void setBool(bool value, const QString &key);
    static bool getBoolForKey(const QString &key);
    static void setNSData(const QByteArray &data, const QString &key);
    static QByteArray getNSDataForKey(const QString &key);

    // Values kept in memory for the run of the app (UtilsSettings.cpp)
    static void saveFeedContent(const QString &text);
    static QString dynamicFeedContent();
    static void saveTitle(const QString &title);
    static QString dynamicTitle();
    static void saveContent(const QString &content);
    static QString dynamicContent();
    static void setSoftVersion(const QString &version);
    static QString softVersion();
    static void setComeLogin(const QString &marker);
    static QString getComeLogin();

    // Identifiers and the server clock (UtilsSettings.cpp)
    static QString getUUID();
    static void setSystime(const QVariant &systime);
    // The last stored "systime" as the server sent it; null before the first reply that had one.
    static QVariant systemtimeInt();
};
