#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WorldSession.h"

#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

// A world kept in a folder is one file that more than one connection may hold: another server started on it, the
// day ahead read while a request writes, a reader of the file. What one of them reads or writes never refuses
// another's change.
class tst_WorldFile : public QObject {
    Q_OBJECT

    // Monday 14 December 2026, 10:00 in Shanghai.
    static constexpr qint64 Monday = 1797213600;

    static QString fileIn(const QTemporaryDir &folder) {
        return QDir(folder.path()).filePath(QStringLiteral("world.sqlite"));
    }

    static QString changeTradePassword(const WorldSession &session, const QString &from, const QString &to) {
        return session.post(QStringLiteral("account/changeTradePwd"),
                            {{QStringLiteral("pwd"), from}, {QStringLiteral("new_pwd"), to}});
    }

    // A connection of the test's own to the world's file, closed with it.
    struct Connection {
        sqlite3 *db = nullptr;
        explicit Connection(const QString &file, int flags = SQLITE_OPEN_READWRITE) {
            sqlite3_open_v2(file.toUtf8().constData(), &db, flags, nullptr);
        }
        ~Connection() { sqlite3_close(db); }
        bool run(const char *sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    };

private Q_SLOTS:
    // A reader halfway through its rows, as the day ahead is while it reads every fund's history, holds the file
    // while a request changes an account; the change holds, and the next server on the file finds it. A world kept
    // with the journal of before opens and keeps its changes the same.
    void aChangeCommitsWhileAnotherConnectionReads_data() {
        QTest::addColumn<QByteArray>("keptJournal");
        QTest::newRow("a world kept by this server") << QByteArray();
        QTest::newRow("a world kept with a rollback journal") << QByteArray("PRAGMA journal_mode = DELETE");
    }

    void aChangeCommitsWhileAnotherConnectionReads() {
        QFETCH(QByteArray, keptJournal);
        QTemporaryDir folder;
        { DevServer keeping(QStringLiteral(":/fixtures"), folder.path(), Monday); }
        if (!keptJournal.isEmpty())
            QVERIFY(Connection(fileIn(folder)).run(keptJournal.constData()));

        DevServer server(QStringLiteral(":/fixtures"), folder.path(), Monday);
        const WorldSession me = WorldSession::signIn(server);
        {
            const Connection reader(fileIn(folder), SQLITE_OPEN_READONLY);
            sqlite3_stmt *reading = nullptr;
            QCOMPARE(sqlite3_prepare_v2(reader.db, "SELECT day FROM fund_nets", -1, &reading, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_step(reading), SQLITE_ROW);
            QCOMPARE(changeTradePassword(me, QStringLiteral("135790"), QStringLiteral("246810")), QString("100 "));
            QCOMPARE(sqlite3_step(reading), SQLITE_ROW);
            sqlite3_finalize(reading);
        }
        QCOMPARE(server.world().failedChanges(), 0u);

        DevServer later(QStringLiteral(":/fixtures"), folder.path(), Monday);
        QCOMPARE(changeTradePassword(WorldSession::signIn(later), QStringLiteral("246810"), QStringLiteral("135790")),
                 QString("100 "));
    }

    // Another server on the same kept world is in the middle of a change of its own: a request's change waits for it
    // to end, and both hold.
    void aChangeWaitsForAnotherServersChange() {
        QTemporaryDir folder;
        DevServer server(QStringLiteral(":/fixtures"), folder.path(), Monday);
        DevServer other(QStringLiteral(":/fixtures"), folder.path(), Monday);
        const WorldSession me = WorldSession::signIn(server);
        DevWorld &otherWorld = other.world();
        QString changed;
        std::jthread changing;
        QVERIFY(otherWorld.transaction([&] {
            QCOMPARE(otherWorld.exec("UPDATE users SET nickname = '岚改名' WHERE id = '2002'"), 1);
            changing = std::jthread(
                [&] { changed = changeTradePassword(me, QStringLiteral("135790"), QStringLiteral("246810")); });
            QVERIFY(waitUntil([&] { return server.world().waitsForWriters() > 0; }));
        }));
        if (changing.joinable())
            changing.join();
        QCOMPARE(changed, QString("100 "));
        QCOMPARE(server.world().failedChanges(), 0u);
        QCOMPARE(server.world().text("SELECT nickname FROM users WHERE id = '2002'"), QString("岚改名"));
        QCOMPARE(changeTradePassword(WorldSession::signIn(other), QStringLiteral("246810"), QStringLiteral("135790")),
                 QString("100 "));
    }

    // A change that reads before it writes, as most do, while another server changes the world: the other waits for
    // it, where the one that read first would have found the world changed under it and been refused.
    void aChangeThatReadsFirstHoldsAgainstAnotherServers() {
        QTemporaryDir folder;
        DevWorld world(folder.path(), QByteArray(), Monday);
        DevWorld other(folder.path(), QByteArray(), Monday);
        const Sql rename = "UPDATE users SET nickname = ? WHERE id = ?";
        std::atomic<int> renamed = -1;
        std::jthread renaming;
        QVERIFY(world.transaction([&] {
            QCOMPARE(world.text("SELECT nickname FROM users WHERE id = '2002'").isEmpty(), false);
            renaming = std::jthread([&] {
                renamed = other.exec(rename, {QStringLiteral("岚别名"), QStringLiteral("2001")});
            });
            QVERIFY(waitUntil([&] { return other.waitsForWriters() > 0 || renamed >= 0; }));
            QCOMPARE(world.exec(rename, {QStringLiteral("岚改名"), QStringLiteral("2002")}), 1);
        }));
        if (renaming.joinable())
            renaming.join();
        QCOMPARE(renamed, 1);
        QCOMPARE(world.failedChanges() + other.failedChanges(), 0u);
        QCOMPARE(other.text("SELECT group_concat(nickname) FROM (SELECT nickname FROM users WHERE id IN "
                            "('2001', '2002') ORDER BY id)"),
                 QString("岚别名,岚改名"));
    }
};

ORBELUNE_TEST_MAIN(tst_WorldFile)
#include "tst_worldfile.moc"
