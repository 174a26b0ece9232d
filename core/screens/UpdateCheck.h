#pragma once

#include <QString>
#include <QUrl>

// The version check every screen sends from viewDidLoad until one reply has been handled, and what it decides.
class UpdateCheck {
public:
    // The version this build is; keep it in step with the release.
    static const QString BuiltInVersion;

    // Once per run: true after a version reply was handled or the user answered the update alert.
    static bool isDone();
    static void setDone();
    // At most one update alert per run.
    static bool mayShowAlert();
    static void noteAlertShown();
    static void reset();

    // Dotted versions compared component by component as numbers: "1.10" is newer than "1.3.0".
    static bool isNewer(const QString &version, const QString &than = BuiltInVersion);
    // Only an https address is opened.
    static bool mayOpen(const QUrl &url);
};
