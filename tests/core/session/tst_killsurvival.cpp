#include "core/session/MobileSession.h"
#include "core/session/SessionArchiveReader.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/AppFolders.h"

#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <optional>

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
// Writers at once, each in a home of its own: the kills come four times as fast as one writer after another.
constexpr int Lanes = 4;
constexpr int Rounds = 50;

// The child: rewrites the session archive and a store row with a growing number from the one it is given, and
// reports each number once both are written, until it is killed.
int writeUntilKilled(int first) {
    MobileSession *session = MobileSession::shareInstance();
    // A large archive keeps the settings file's write as long as the store's synchronous commit.
    const QString archivePadding(200000, u'填');
    const QString padding(2000, u'填');
    for (int seq = first;; ++seq) {
        const QString text = QString::number(seq);
        session->user()->nick = text;
        session->user()->person_sign = archivePadding;
        session->setIsLogin(true);
        session->save();
        KillRow row{QStringLiteral("only"), text, padding};
        if (!Utils::addObjects({QVariant::fromValue(row)}, QStringLiteral("KillRow"), {QStringLiteral("key")})) {
            std::fprintf(stderr, "the store refused write %d\n", seq);
            return 1;
        }
        std::printf("%d\n", seq);
        std::fflush(stdout);
    }
}

// What the files under the current home hold now: the archived nickname and the stored row's number, -1 when
// missing, -2 when broken.
int archivedSeq() {
    QSettings settings(AppFolders::data() + QStringLiteral("/UserDefaults.ini"), QSettings::IniFormat);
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
    bool whole = sqlite3_open((AppFolders::data() + QStringLiteral("/mySqliteDB.sqlite")).toUtf8().constData(), &db) ==
                 SQLITE_OK;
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

// One writer's home and the last number a writer there reported.
struct Lane {
    QString home;
    int lastReported = 0;
};

} // namespace

class tst_KillSurvival : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedWritersLeaveOldOrNewContent() {
        QVERIFY(m_root.isValid());
        QList<Lane> lanes;
        for (int lane = 0; lane < Lanes; ++lane)
            lanes.append({m_root.filePath(QStringLiteral("lane%1").arg(lane)), 0});
        for (int round = 0; round < Rounds; ++round) {
            // Each writer goes on from the last number reported in its home, over what a killed one left there.
            std::array<QProcess, Lanes> writers;
            for (int lane = 0; lane < Lanes; ++lane) {
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("HOME"), lanes.at(lane).home);
                environment.insert(QString::fromLatin1(WriterVariable),
                                   QString::number(lanes.at(lane).lastReported + 1));
                writers[lane].setProcessEnvironment(environment);
                writers[lane].start(QCoreApplication::applicationFilePath(), {});
            }
            for (int lane = 0; lane < Lanes; ++lane) {
                QProcess &writer = writers[lane];
                QVERIFY(writer.waitForStarted());
                // Killed only after its first number, at a random moment of the next few writes; a loaded machine
                // may take long to start it.
                if (!writer.waitForReadyRead(60000)) {
                    const QByteArray error = writer.readAllStandardError().trimmed();
                    QFAIL(qPrintable(
                        writer.state() == QProcess::NotRunning
                            ? QStringLiteral("round %1: a writer ended before its first number (exit %2): %3")
                                  .arg(round)
                                  .arg(writer.exitCode())
                                  .arg(QString::fromUtf8(error))
                            : QStringLiteral("round %1: no number from a writer in 60 s").arg(round)));
                }
                QTest::qSleep(QRandomGenerator::global()->bounded(15));
                writer.kill();
            }
            for (int lane = 0; lane < Lanes; ++lane) {
                QProcess &writer = writers[lane];
                QVERIFY(writer.waitForFinished());
                const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
                for (const QByteArray &line : lines) {
                    if (!line.isEmpty())
                        lanes[lane].lastReported = line.toInt();
                }

                // Each file holds the last number reported or the one being written when the kill came.
                qputenv("HOME", lanes.at(lane).home.toUtf8());
                const int last = lanes.at(lane).lastReported;
                const int archived = archivedSeq();
                const int stored = storedSeq();
                QVERIFY2(
                    archived == last || archived == last + 1,
                    qPrintable(QStringLiteral("round %1: archive %2 after %3").arg(round).arg(archived).arg(last)));
                QVERIFY2(stored == last || stored == last + 1,
                         qPrintable(QStringLiteral("round %1: store %2 after %3").arg(round).arg(stored).arg(last)));
            }
        }
    }

private:
    QTemporaryDir m_root;
};

int main(int argc, char **argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orbelune"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_KillSurvival"));
    if (qEnvironmentVariableIsSet(WriterVariable)) {
        QCoreApplication writer(argc, argv);
        return writeUntilKilled(qEnvironmentVariableIntValue(WriterVariable));
    }
    QApplication app(argc, argv);
    tst_KillSurvival tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_killsurvival.moc"
