/*
 * Hands out the data and cache folders, creating them where missing and setting their permissions
 * on each call, and prepares files with set permissions. Folders are created under a tightened
 * umask, which belongs to the whole process and is therefore counted and locked.
 */
#include "platform/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

QMutex maskLock;
int scopes = 0;
mode_t processMask = 0;

QString privateFolder(const QString &path) {
    {
        const AppFolders::OwnerOnlyScope ownerOnly;
        QDir().mkpath(path);
    }
    // A folder an earlier run left with wider rights.
    QFile::setPermissions(path, AppFolders::FolderPermissions);
    return path;
}

} // namespace

QString AppFolders::data() {
    return privateFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString AppFolders::cache() {
    return privateFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

QString AppFolders::cacheFolder(const QString &name) {
    return privateFolder(cache() + QLatin1Char('/') + name);
}

bool AppFolders::ensurePrivateFile(const QString &path) {
    QFile file(path);
    if (file.exists())
        return file.setPermissions(FilePermissions);
    // NewOnly makes this fail if the file has appeared since the check.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, FilePermissions);
}

AppFolders::OwnerOnlyScope::OwnerOnlyScope() {
    const QMutexLocker lock(&maskLock);
    // Only the first of overlapping scopes saves the mask; a second would save the tightened one
    // and the last would restore that.
    if (scopes++ == 0)
        processMask = umask(S_IRWXG | S_IRWXO);
}

AppFolders::OwnerOnlyScope::~OwnerOnlyScope() {
    const QMutexLocker lock(&maskLock);
    if (--scopes == 0)
        umask(processMask);
}
