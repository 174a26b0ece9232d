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
#include <QStandardPaths>

#include <sys/stat.h>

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
        QDirIterator httpFolders(cache + "/http", QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QVERIFY(httpFolders.hasNext());
        while (httpFolders.hasNext())
            QCOMPARE(rightsOf(httpFolders.next()), AppFolders::FolderPermissions);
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
