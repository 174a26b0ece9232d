/*
 * Runs the search history's public calls against a real SQLite file, deleted before each test so
 * that no rows carry over. Tests save, remove or clear entries and compare the whole list in
 * order, with a manual clock where time decides that order. The lock test swaps SQLite's default
 * file system so that the lock is released inside the store's own wait, without threads or timing.
 */
#include "home/search/SearchHistoryStore.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestSetup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <sqlite3.h>

#include <functional>

namespace {

// Has to be the path the store itself uses; otherwise init() would leave old rows behind and the
// lock test would miss the store.
QString databasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/mySqliteDB.sqlite");
}

QStringList texts() {
    QStringList found;
    for (const SearchHistInfo &entry : SearchHistoryStore::list())
        found << entry.histText;
    return found;
}

// SQLite's default file system with its sleep watched, as the default for the connections opened while it lives: a
// connection that meets another's lock sleeps before it tries again, and each sleep is told first.
class SleepWatch {
public:
    // The state is static because xSleep is a plain function pointer whose lambda can capture
    // nothing, so only one watch may live at a time.
    explicit SleepWatch(std::function<void()> told) {
        s_told = std::move(told);
        s_original = sqlite3_vfs_find(nullptr);
        s_watched = *s_original;
        s_watched.zName = "sleep-watch";
        s_watched.xSleep = [](sqlite3_vfs *, int microseconds) {
            s_told();
            return s_original->xSleep(s_original, microseconds);
        };
        sqlite3_vfs_register(&s_watched, 1);
    }
    ~SleepWatch() {
        // The original becomes the default again first; unregistering the default itself would
        // leave SQLite to pick a successor.
        sqlite3_vfs_register(s_original, 1);
        sqlite3_vfs_unregister(&s_watched);
    }
    SleepWatch(const SleepWatch &) = delete;
    SleepWatch &operator=(const SleepWatch &) = delete;

private:
    static inline sqlite3_vfs *s_original = nullptr;
    static inline sqlite3_vfs s_watched{};
    static inline std::function<void()> s_told;
};

} // namespace

// The history against a real SQLite file in the test's own data folder.
class TestSearchHistoryStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(databasePath()); }

    void listBeforeAnyWriteIsEmpty() { QVERIFY(SearchHistoryStore::list().isEmpty()); }

    void newestFirstAndSavingAgainMovesToTop() {
        ManualClock clock;
        for (const char *text : {"岚", "澄岚", "960004"}) {
            SearchHistoryStore::save(text);
            clock.advance(1000);
        }
        QCOMPARE(texts(), (QStringList{"960004", "澄岚", "岚"}));
        SearchHistoryStore::save(QStringLiteral("岚"));
        QCOMPARE(texts(), (QStringList{"岚", "960004", "澄岚"}));
        const SearchHistInfo top = SearchHistoryStore::list().first();
        // The clock has not moved since the last save, so it still gives that entry's time:
        // seconds with six decimals, 1500 ms reading as 1.500000.
        QCOMPARE(top.timeStamp, QString::asprintf("%f", clock.msecsSinceEpoch() / 1000.0));
    }

    void deleteBindsTheText() {
        ManualClock clock;
        for (const char *text : {"a' OR '1'='1", "a", "it's", "x'); DROP TABLE SearchHistInfo_tb; --"}) {
            SearchHistoryStore::save(text);
            clock.advance(1000);
        }
        // Pasted into a quoted SQL string, this text would make the condition true for every row;
        // bound, it matches only itself and "a" stays.
        SearchHistoryStore::remove(QStringLiteral("a' OR '1'='1"));
        QCOMPARE(texts(), (QStringList{"x'); DROP TABLE SearchHistInfo_tb; --", "it's", "a"}));
        SearchHistoryStore::remove(QStringLiteral("it's"));
        SearchHistoryStore::remove(QStringLiteral("x'); DROP TABLE SearchHistInfo_tb; --"));
        QCOMPARE(texts(), QStringList{"a"});
    }

    void clearEmptiesTheTable() {
        SearchHistoryStore::save(QStringLiteral("澄岚"));
        SearchHistoryStore::clear();
        QVERIFY(SearchHistoryStore::list().isEmpty());
        SearchHistoryStore::save(QStringLiteral("岚"));
        QCOMPARE(texts(), QStringList{"岚"});
    }

    void refusedWriteIsReported() {
        QFile file(databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These bytes do not begin with SQLite's header, so SQLite refuses the file as no database
        // and save() must return false.
        file.write(QByteArray(4096, 'x'));
        file.close();
        QVERIFY(!SearchHistoryStore::save(QStringLiteral("岚")));
    }

    // Another connection to the file (a second copy of the app) holding its lock delays the write instead of losing
    // it: the write meets the lock and sleeps before trying again, and the lock goes as it first sleeps.
    void writeWaitsForAnotherConnectionsLock() {
        QVERIFY(SearchHistoryStore::save(QStringLiteral("岚")));
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(databasePath().toUtf8().constData(), &other), SQLITE_OK);
        // EXCLUSIVE takes the lock at once; a plain BEGIN would take none until a statement needs
        // it.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        int sleeps = 0;
        bool saved = false;
        {
            SleepWatch watch([&] {
                // The lock is released once, from inside save() on this same thread; later sleeps
                // are only counted.
                if (++sleeps == 1)
                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            });
            saved = SearchHistoryStore::save(QStringLiteral("澄岚"));
        }
        // Closed before the checks, since a failing QVERIFY returns from the test at once and
        // would leave the connection open.
        sqlite3_close(other);
        QVERIFY(sleeps >= 1);
        QVERIFY(saved);
        QVERIFY(texts().contains(QStringLiteral("澄岚")));
    }

    void actionText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("eight kept") << "澄岚新兴动力股票"
                                    << "澄岚新兴动力股票";
        QTest::newRow("nine cut") << "澄岚新兴动力股票A"
                                  << "澄岚新兴动力股票";
        // Digits count like other characters: six digits and two ideographs make the eight.
        QTest::newRow("twelve cut") << "960004澄岚新兴动力"
                                    << "960004澄岚";
        QTest::newRow("short") << "岚"
                               << "岚";
    }
    void actionText() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(SearchHistoryStore::actionText(text), stored);
    }
};

ORBELUNE_TEST_MAIN(TestSearchHistoryStore)
#include "tst_searchhistorystore.moc"
