#pragma once

#include <QFileDevice>
#include <QString>

// The app's own folders and files, readable by the user alone: they hold the session, the local store, analytics
// and cached replies and pictures.
class AppFolders {
public:
    static constexpr QFileDevice::Permissions FolderPermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    static constexpr QFileDevice::Permissions FilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // The folder, created when missing and closed to others.
    static QString data();
    static QString cache();
    // A folder inside the cache folder, likewise.
    static QString cacheFolder(const QString &name);

    // Creates the file empty and owner-only when it is missing, so it never exists with wider rights; closes an
    // existing one to others too. False when it cannot be created.
    static bool ensurePrivateFile(const QString &path);

    // While it lives, every file and folder the process creates is the user's alone, also the ones a library makes
    // on its own (the settings' lock file, a picture's temporary file). The mask is the process's: scopes on several
    // threads overlap, and the process's own mask is back when the last one ends.
    class OwnerOnlyScope {
    public:
        OwnerOnlyScope();
        ~OwnerOnlyScope();
        OwnerOnlyScope(const OwnerOnlyScope &) = delete;
        OwnerOnlyScope &operator=(const OwnerOnlyScope &) = delete;
    };
};
