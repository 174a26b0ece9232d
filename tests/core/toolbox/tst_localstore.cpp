/*
 * Checks the model store that Utils keeps in an SQLite file: writing models of a named class,
 * reading them with a condition and deleting them. Each class has a table called after it with _tb
 * at the end. The database file is removed before each test, and the home folder belongs to this
 * run alone. To see the tables, or to set up a state the store wouldn't make itself, helpers open
 * the same file through the SQLite C interface and close it again before the test goes on.
 */
#include "core/toolbox/Utils.h"
#include "home/search/SearchHistInfo.h"
#include "tests/support/TestSetup.h"

#include <QTemporaryDir>

#include <QDir>
#include <QFile>

#include <sqlite3.h>

// A class that gained `note` after its table was made by an earlier version of the app.
struct GrownModel {
    // In the class note stands between code and name, while the table made in the test has just
    // code and name. Values matched by position instead of by column name would end up in the
    // wrong field.
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString name MEMBER name)
public:
    QString code;
    QString note;
    QString name;
};
ORBELUNE_MODEL(GrownModel);

struct NeverWritten {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
public:
    QString code;
};
ORBELUNE_MODEL(NeverWritten);

struct Empty {
    Q_GADGET
};
ORBELUNE_MODEL(Empty);

namespace {

QVariant hist(const QString &text, const QString &timeStamp) {
    SearchHistInfo model;
    model.histText = text;
    model.timeStamp = timeStamp;
    return QVariant::fromValue(model);
}

QStringList texts(const QVariantList &models) {
    QStringList result;
    for (const QVariant &model : models)
        result << model.value<SearchHistInfo>().histText;
    return result;
}

// Worked out on each call, because initTestCase changes HOME, from which Qt can derive this
// folder.
QString databasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/mySqliteDB.sqlite";
}

// Runs SQL on the store's file behind its back, as an earlier app version or a broken file would leave it.
void executeDirectly(const char *sql) {
    sqlite3 *db = nullptr;
    // sqlite3_open creates a missing file but not a missing folder, so the store's folder has to
    // exist by now. A failed check in this helper returns to the calling test, which then runs on
    // although it is marked as failed.
    QCOMPARE(sqlite3_open(databasePath().toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied before SQLite frees it, and the database is closed before the check,
    // so a failure leaves no open connection behind.
    const QString message = QString::fromUtf8(error);
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(result == SQLITE_OK, qPrintable(message));
}

// A store that was never written gives an empty list: either the database has no tables, or it
// can't be opened, the statement stays null and stepping it yields no row.
QStringList tables() {
    sqlite3 *db = nullptr;
    sqlite3_open(databasePath().toUtf8().constData(), &db);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &statement,
                       nullptr);
    QStringList names;
    while (sqlite3_step(statement) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return names;
}

} // namespace

class tst_LocalStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The store's folder is private to this run, even when the same test runs elsewhere at the same time.
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // Has to happen before anything asks for the database path. QtTest runs initTestCase ahead
        // of the first init.
        qputenv("HOME", m_home.path().toUtf8());
    }

    // Runs before each data row too. A missing file makes remove return false, which doesn't
    // matter here.
    void init() { QFile::remove(databasePath()); }

    void writeReadDelete() {
        // The last argument names the columns of the primary key.
        QVERIFY(Utils::addObjects({hist("基金", "1462068000.000000"), hist("澄岚", "1462068100.000000")},
                                  "SearchHistInfo", {"histText"}));
        QVERIFY(QFile::exists(databasePath()));
        QCOMPARE(tables(), QStringList{"SearchHistInfo_tb"});

        const QVariantList all = Utils::objectsInSqliteDBWihtType("SearchHistInfo");
        QCOMPARE(texts(all), (QStringList{"基金", "澄岚"}));
        QCOMPARE(all.first().value<SearchHistInfo>().timeStamp, QString("1462068000.000000"));

        QVERIFY(Utils::deleteObjectsWithType("SearchHistInfo", "histText = ?", {"基金"}));
        QCOMPARE(texts(Utils::objectsInSqliteDBWihtType("SearchHistInfo")), QStringList{"澄岚"});
        // Without a condition all rows of the class are deleted.
        QVERIFY(Utils::deleteObjectsWithType("SearchHistInfo"));
        QVERIFY(Utils::objectsInSqliteDBWihtType("SearchHistInfo").isEmpty());
    }

    void newestSearchFirst() {
        QVERIFY(Utils::addObjects({hist("a", "1462068000.000000")}, "SearchHistInfo", {"histText"}));
        QVERIFY(Utils::addObjects({hist("b", "1462068300.000000")}, "SearchHistInfo", {"histText"}));
        QVERIFY(Utils::addObjects({hist("c", "1462068200.000000")}, "SearchHistInfo", {"histText"}));
        // The 1 is a condition that is always true and lets an order follow it. The stamps are
        // text, but being equally long they sort as their numbers do: 300, 200, 000 in the last
        // digits before the point, which gives b, c, a.
        QCOMPARE(texts(Utils::objectsInSqliteDBWihtType("SearchHistInfo", " 1 order by timeStamp desc")),
                 (QStringList{"b", "c", "a"}));
    }

    void samePrimaryKeyKeepsTheLaterRow() {
        QVERIFY(Utils::addObjects({hist("a", "1")}, "SearchHistInfo", {"histText"}));
        // The second write of the key a replaces the row: its stamp goes from 1 to 2 and no second
        // row appears.
        QVERIFY(Utils::addObjects({hist("a", "2"), hist("b", "3")}, "SearchHistInfo", {"histText"}));
        const QVariantList rows = Utils::objectsInSqliteDBWihtType("SearchHistInfo", "histText = ?", {"a"});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value<SearchHistInfo>().timeStamp, QString("2"));
    }

    void primaryKeyThatIsNoColumnLetsRowsAccumulate() {
        // histTex is no property of the model, so this table gets no working key. The next write
        // names a proper key, but the table stays as it was first made and takes the same row
        // twice.
        QVERIFY(Utils::addObjects({hist("a", "1")}, "SearchHistInfo", {"histTex", "histText"}));
        QVERIFY(Utils::addObjects({hist("a", "1")}, "SearchHistInfo", {"histText"}));
        QCOMPARE(Utils::objectsInSqliteDBWihtType("SearchHistInfo").size(), 2);
    }

    void valuesAreBoundNeverFormatted_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("single quote") << "it's";
        // Pasted between quotes, this text would make the condition true for each row, and the row
        // other would be found and deleted as well.
        QTest::newRow("quotes and injection") << "x' OR '1'='1";
        QTest::newRow("statement") << "a\"); DROP TABLE SearchHistInfo_tb; --";
        QTest::newRow("question mark") << "?";
        // Must be stored as empty text: an SQL NULL would never match the condition histText = ?.
        QTest::newRow("empty") << "";
        QTest::newRow("outside the BMP") << "😀基金";
    }

    void valuesAreBoundNeverFormatted() {
        QFETCH(QString, text);
        QVERIFY(Utils::addObjects({hist(text, "1"), hist("other", "2")}, "SearchHistInfo", {"histText"}));
        const QVariantList found = Utils::objectsInSqliteDBWihtType("SearchHistInfo", "histText = ?", {text});
        QCOMPARE(texts(found), QStringList{text});
        QVERIFY(Utils::deleteObjectsWithType("SearchHistInfo", "histText = ?", {text}));
        QCOMPARE(texts(Utils::objectsInSqliteDBWihtType("SearchHistInfo")), QStringList{"other"});
        QCOMPARE(tables(), QStringList{"SearchHistInfo_tb"});
    }

    void conditionNeedsOneValuePerPlaceholder() {
        QVERIFY(Utils::addObjects({hist("a", "1")}, "SearchHistInfo", {"histText"}));
        // Too few values and too many are both refused. A read reports this as an empty list, a
        // delete as false.
        QVERIFY(Utils::objectsInSqliteDBWihtType("SearchHistInfo", "histText = ?").isEmpty());
        QVERIFY(Utils::objectsInSqliteDBWihtType("SearchHistInfo", "histText = 'a'", {"a"}).isEmpty());
        QVERIFY(!Utils::deleteObjectsWithType("SearchHistInfo", "histText = ?"));
        QVERIFY(!Utils::deleteObjectsWithType("SearchHistInfo", "histText = = ?", {"a"}));
        QCOMPARE(Utils::objectsInSqliteDBWihtType("SearchHistInfo").size(), 1);
    }

    void refusedWrites() {
        // Each call breaks one rule: no models, no class name, a class other than that of the
        // model, a class without properties to make columns from, and a value that is no model.
        QVERIFY(!Utils::addObjects({}, "SearchHistInfo", {"histText"}));
        QVERIFY(!Utils::addObjects({hist("a", "1")}, "", {"histText"}));
        QVERIFY(!Utils::addObjects({hist("a", "1")}, "NeverWritten", {"histText"}));
        QVERIFY(!Utils::addObjects({QVariant::fromValue(Empty())}, "Empty", {}));
        QVERIFY(!Utils::addObjects({QVariant("a")}, "QString", {}));
        // Only models of the named class are written, and then all or none.
        QVERIFY(!Utils::addObjects({hist("a", "1"), QVariant::fromValue(NeverWritten())}, "SearchHistInfo", {}));
        // A refused write must not leave even an empty table behind.
        QVERIFY(tables().isEmpty());
    }

    void classNeverWritten() {
        QVERIFY(Utils::objectsInSqliteDBWihtType("NeverWritten").isEmpty());
        // Deleting from a known class without a table succeeds, as there is nothing to remove. An
        // unknown class fails, but a read gives an empty list for both.
        QVERIFY(Utils::deleteObjectsWithType("NeverWritten"));
        QVERIFY(Utils::deleteObjectsWithType("NeverWritten", "code = ?", {"1"}));
        QVERIFY(Utils::objectsInSqliteDBWihtType("NoSuchClass").isEmpty());
        QVERIFY(!Utils::deleteObjectsWithType("NoSuchClass"));
    }

    void classThatGainedAPropertyGetsItsColumn() {
        executeDirectly("CREATE TABLE GrownModel_tb (code TEXT, name TEXT, PRIMARY KEY (code));"
                        "INSERT INTO GrownModel_tb VALUES ('1', 'old row');");
        GrownModel model;
        model.code = "2";
        model.note = "new field";
        model.name = "new row";
        QVERIFY(Utils::addObjects({QVariant::fromValue(model)}, "GrownModel", {"code"}));

        const QVariantList rows = Utils::objectsInSqliteDBWihtType("GrownModel", "1 order by code");
        QCOMPARE(rows.size(), 2);
        const GrownModel old = rows.at(0).value<GrownModel>();
        QCOMPARE(old.code, QString("1"));
        QCOMPARE(old.name, QString("old row"));
        // The old row has no value for the new column and reads as empty text.
        QCOMPARE(old.note, QString(""));
        const GrownModel grown = rows.at(1).value<GrownModel>();
        QCOMPARE(grown.note, QString("new field"));
        QCOMPARE(grown.name, QString("new row"));
    }

    void failedStepWritesNothing() {
        QVERIFY(Utils::addObjects({hist("a", "1")}, "SearchHistInfo", {"histText"}));
        // The first trigger rejects just the text bad, the second rejects each delete, so both
        // kinds of write can be made to fail midway.
        executeDirectly("CREATE TRIGGER refuse BEFORE INSERT ON SearchHistInfo_tb WHEN NEW.histText = 'bad' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TRIGGER keep BEFORE DELETE ON SearchHistInfo_tb "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        // b is accepted before bad is refused, so b must be undone for a alone to remain.
        QVERIFY(!Utils::addObjects({hist("b", "2"), hist("bad", "3")}, "SearchHistInfo", {"histText"}));
        QCOMPARE(texts(Utils::objectsInSqliteDBWihtType("SearchHistInfo")), QStringList{"a"});
        QVERIFY(!Utils::deleteObjectsWithType("SearchHistInfo"));
        QCOMPARE(texts(Utils::objectsInSqliteDBWihtType("SearchHistInfo")), QStringList{"a"});
    }

    void unopenableDatabase() {
        // A folder in the place of the file keeps SQLite from opening it.
        QVERIFY(QDir().mkpath(databasePath()));
        QVERIFY(!Utils::addObjects({hist("a", "1")}, "SearchHistInfo", {"histText"}));
        QVERIFY(Utils::objectsInSqliteDBWihtType("SearchHistInfo").isEmpty());
        QVERIFY(!Utils::deleteObjectsWithType("SearchHistInfo"));
        // init can't clear this away, since QFile::remove doesn't delete folders.
        QVERIFY(QDir(databasePath()).removeRecursively());
    }

private:
    // Removes the folder and the database in it when the test object is destroyed.
    QTemporaryDir m_home;
};

ORBELUNE_TEST_MAIN(tst_LocalStore)
#include "tst_localstore.moc"
