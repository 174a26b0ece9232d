#include "platform/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

QString privateFolder(const QString &path) {
    QDir().mkpath(path);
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
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, FilePermissions);
}

AppFolders::OwnerOnlyScope::OwnerOnlyScope()
    : m_previousMask(umask(S_IRWXG | S_IRWXO)) {}

AppFolders::OwnerOnlyScope::~OwnerOnlyScope() {
    umask(m_previousMask);
}
