#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/AnalyticsKit.h"
#include "platform/AppFolders.h"
#include "platform/HttpClient.h"
#include "platform/ImageLoader.h"
#include "platform/UserDefaults.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSetup.h"

#include <QBuffer>
#include <QDirIterator>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

QMutex madeLock;
// Every folder the process made, with the rights it had as the call that made it returned: a change of rights
// afterwards cannot hide how it was born.
QHash<QString, mode_t> made;

} // namespace

// Stands in for the C library's mkdir in every library of the process, the network plugin's thread included.
extern "C" int mkdir(const char *path, mode_t mode) noexcept {
    using Mkdir = int (*)(const char *, mode_t);
    static const auto real = reinterpret_cast<Mkdir>(dlsym(RTLD_NEXT, "mkdir"));
    const int result = real(path, mode);
    struct stat info;
    if (result == 0 && stat(path, &info) == 0) {
        const QMutexLocker lock(&madeLock);
        made.insert(QString::fromLocal8Bit(path), info.st_mode & ACCESSPERMS);
    }
    return result;
}

// The app's folders and files are the user's alone, whatever the process's umask.
class tst_AppFolders : public QObject {
    Q_OBJECT

    static QFile::Permissions rightsOf(const QString &path) {
        // Without the flags that only say what this process may do.
        return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    }

private Q_SLOTS:
    void initTestCase() { umask(0); }

    // First: the settings are opened before anything else wrote a file.
    void settingsFileIsOwnerOnlyBeforeTheFirstWrite() {
        const QString path = UserDefaults::standardUserDefaults()->fileName();
        QVERIFY(QFile::exists(path));
        QCOMPARE(rightsOf(path), AppFolders::FilePermissions);
        Utils::setBool(true, "everShow");
        QCOMPARE(rightsOf(path), AppFolders::FilePermissions);
    }

    void filesAreOwnerOnly() {
        AnalyticsKit::shared()->event("open");
        QVERIFY(User::shareInstance()->setIstMindedSettingGesturePassword(true));
        HttpClient::shared();

        QByteArray picture;
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        QImage(2, 2, QImage::Format_RGB32).save(&buffer, "PNG");
        LoopbackServer server;
        server.serve(picture, true);
        QObject context;
        QImage loaded;
        ImageLoader::shared()->load(server.url("a.png"), &context, {}, [&](const QImage &image) { loaded = image; });
        WAIT_VERIFY(!loaded.isNull());
        // A reply the HTTP cache keeps, in a folder its thread makes.
        bool answered = false;
        HttpClient::shared()->get(
            server.url("kept"), &context,
            [](const QByteArray &body, bool) {
                return HttpClient::Read{body, {}};
            },
            [&](const QVariant &, bool) { answered = true; }, [](const QString &) {});
        WAIT_VERIFY(answered);
        QVERIFY(HttpClient::shared()->isCached(server.url("kept")));

        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        for (const QString &file : QStringList{data + "/analytics.jsonl", data + "/mySqliteDB.sqlite"})
            QCOMPARE(rightsOf(file), AppFolders::FilePermissions);
        QDirIterator images(cache + "/images", QDir::Files);
        QVERIFY(images.hasNext());
        while (images.hasNext())
            QCOMPARE(rightsOf(images.next()), AppFolders::FilePermissions);
        for (const QString &folder : QStringList{data, cache, cache + "/images", cache + "/http"})
            QCOMPARE(rightsOf(folder), AppFolders::FolderPermissions);
        QDirIterator http(cache + "/http", QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        int files = 0;
        while (http.hasNext()) {
            const QFileInfo entry = http.nextFileInfo();
            files += entry.isFile();
            QCOMPARE(rightsOf(entry.filePath()),
                     entry.isDir() ? AppFolders::FolderPermissions : AppFolders::FilePermissions);
        }
        QVERIFY(files > 0);
        // Owner-only from their making, not only once made.
        const QMutexLocker lock(&madeLock);
        QStringList madeHere;
        for (auto folder = made.cbegin(); folder != made.cend(); ++folder) {
            if (folder.key().startsWith(data) || folder.key().startsWith(cache))
                madeHere << QString::number(folder.value(), 8) + " " + folder.key();
        }
        QVERIFY(!madeHere.filter(cache + "/http/").isEmpty());
        for (const QString &folder : madeHere)
            QVERIFY2(folder.startsWith("700 "), qPrintable(folder));
    }

    // The settings write through a lock file of the library's own making.
    void lockFileMadeWhileWritingIsOwnerOnly() {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/held.lock";
        {
            const AppFolders::OwnerOnlyScope ownerOnly;
            QLockFile lock(path);
            QVERIFY(lock.tryLock());
            QCOMPARE(rightsOf(path), AppFolders::FilePermissions);
        }
        // The process's own mask is back afterwards.
        QFile after(path + ".after");
        QVERIFY(after.open(QIODevice::WriteOnly));
        QCOMPARE(rightsOf(after.fileName()), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                 QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    }
};

ORBELUNE_TEST_MAIN(tst_AppFolders)
#include "tst_appfolders.moc"
