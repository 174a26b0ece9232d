#include "core/session/MobileSession.h"
#include "core/session/SessionArchiveReader.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/AppFolders.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>

struct KillRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString seq MEMBER seq)
    Q_PROPERTY(QString padding MEMBER padding)
public:
    QString key;
    QString seq;
    QString padding;
};
ORBELUNE_MODEL(KillRow);

namespace {

const char WriterVariable[] = "ORBELUNE_KILL_WRITER";

// The child: rewrites the session archive and a store row with a growing number, and reports each number once
// both are written, until it is killed.
int writeUntilKilled() {
    MobileSession *session = MobileSession::shareInstance();
    // A large archive keeps the settings file's write as long as the store's synchronous commit.
    const QString archivePadding(200000, u'填');
    const QString padding(2000, u'填');
    for (int seq = 1;; ++seq) {
        const QString text = QString::number(seq);
        session->user()->nick = text;
        session->user()->person_sign = archivePadding;
        session->setIsLogin(true);
        session->save();
        KillRow row{QStringLiteral("only"), text, padding};
        if (!Utils::addObjects({QVariant::fromValue(row)}, QStringLiteral("KillRow"), {QStringLiteral("key")}))
            return 1;
        std::printf("%d\n", seq);
        std::fflush(stdout);
    }
}

// What the files hold now: the archived nickname and the stored row's number, -1 when missing, -2 when broken.
int archivedSeq() {
    QSettings settings(UserDefaults::standardUserDefaults()->fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return -2;
    if (!settings.contains(MobileSession::ArchiveKey))
        return -1;
    const std::optional<QVariantMap> values =
        SessionArchiveReader::read(settings.value(MobileSession::ArchiveKey).toByteArray());
    if (!values)
        return -2;
    bool ok = false;
    const int seq = values->value(QStringLiteral("user")).toMap().value(QStringLiteral("nick")).toString().toInt(&ok);
    return ok ? seq : -2;
}

bool storeIsWhole() {
    sqlite3 *db = nullptr;
    bool whole = sqlite3_open((AppFolders::data() + QStringLiteral("/mySqliteDB.sqlite")).toUtf8().constData(),
                              &db) == SQLITE_OK;
    sqlite3_stmt *statement = nullptr;
    whole = whole && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW &&
            qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)), "ok") == 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return whole;
}

int storedSeq() {
    if (!storeIsWhole())
        return -2;
    const QVariantList rows = Utils::objectsInSqliteDBWihtType(QStringLiteral("KillRow"));
    if (rows.isEmpty())
        return -1;
    if (rows.size() != 1)
        return -2;
    const KillRow row = rows.first().value<KillRow>();
    return row.padding.size() == 2000 ? row.seq.toInt() : -2;
}

} // namespace

class tst_KillSurvival : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWritersLeaveOldOrNewContent()
    {
        int lastReported = 0;
        for (int round = 0; round < 200; ++round) {
            QProcess writer;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(WriterVariable), QStringLiteral("1"));
            writer.setProcessEnvironment(environment);
            writer.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(writer.waitForStarted());
            // Killed once it is writing, at a random moment of the next few writes.
            QVERIFY2(writer.waitForReadyRead(60000), "the writer never wrote");
            QTest::qSleep(QRandomGenerator::global()->bounded(15));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
            for (const QByteArray &line : lines) {
                if (!line.isEmpty())
                    lastReported = line.toInt();
            }

            // Each file holds the last number reported or the one being written when the kill came.
            const int archived = archivedSeq();
            const int stored = storedSeq();
            QVERIFY2(archived == lastReported || archived == lastReported + 1,
                     qPrintable(QStringLiteral("round %1: archive %2 after %3").arg(round).arg(archived).arg(lastReported)));
            QVERIFY2(stored == lastReported || stored == lastReported + 1,
                     qPrintable(QStringLiteral("round %1: store %2 after %3").arg(round).arg(stored).arg(lastReported)));
            // Each writer counts from 1 again.
            lastReported = 0;
            Utils::deleteObjectsWithType(QStringLiteral("KillRow"));
            QSettings(UserDefaults::standardUserDefaults()->fileName(), QSettings::IniFormat).clear();
        }
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orbelune"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_KillSurvival"));
    if (qEnvironmentVariableIsSet(WriterVariable)) {
        QCoreApplication writer(argc, argv);
        return writeUntilKilled();
    }
    QApplication app(argc, argv);
    for (auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation})
        QDir(QStandardPaths::writableLocation(location)).removeRecursively();
    tst_KillSurvival tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_killsurvival.moc"
