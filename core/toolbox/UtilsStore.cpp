/*
 * Stores models as rows of text in a SQLite file, with one table per model class. Each public
 * operation opens a Database, prepares Statements on it and lets both close on return, so nothing
 * stays open between calls. Writing runs in one transaction that first creates or widens the
 * table, then inserts the models; an early return drops the whole batch. Names are quoted into the
 * SQL, while values are bound to placeholders.
 */
#include "core/toolbox/Utils.h"

#include "core/toolbox/SqliteLibrary.h"
#include "platform/AppFolders.h"

namespace {

// After two seconds of waiting SQLite gives up, and the operation reports failure.
constexpr int BusyTimeoutMs = 2000;

const SqliteLibrary &sqlite() {
    return SqliteLibrary::shared();
}

// SQLite would create the file readable by all; made owner-only first, its journals follow its rights.
QString databasePath() {
    const QString path = AppFolders::data() + QStringLiteral("/mySqliteDB.sqlite");
    AppFolders::ensurePrivateFile(path);
    return path;
}

// Table and column names come from model metadata only; quoting keeps them names whatever they hold.
QString quotedName(const QString &name) {
    // Doubles inner quotes, so a"b becomes "a""b". The copy is needed because replace changes the
    // string in place.
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString tableName(const ModelClass &modelClass) {
    return quotedName(modelClass.className() + QStringLiteral("_tb"));
}

// Owns one prepared statement and finalizes it at the end of its scope. Declare it after its
// Database, so that it is destroyed first: SQLite cannot fully close a connection that still has
// statements.
class Statement {
public:
    Statement(sqlite3 *db, const QString &sql) {
        if (sqlite().prepare_v2(db, sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK) {
            sqlite().finalize(m_statement);
            // A failed prepare leaves a null handle, which bind and run answer with false;
            // finalizing null does nothing.
            m_statement = nullptr;
        }
    }
    ~Statement() { sqlite().finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    sqlite3_stmt *handle() const { return m_statement; }

    // Binds the values to the statement's "?" in order; false unless there is one value per placeholder.
    bool bind(const QStringList &values) {
        // A statement that failed to prepare is reported here too, so callers need no separate
        // isValid test.
        if (!m_statement || sqlite().bind_parameter_count(m_statement) != values.size())
            return false;
        for (int i = 0; i < values.size(); ++i) {
            const QByteArray text = values.at(i).toUtf8();
            // SQLite counts placeholders from 1, so value 0 goes to placeholder 1. A null pointer
            // would bind NULL instead of an empty text, hence the "". SQLITE_TRANSIENT makes
            // SQLite copy the bytes, which are gone at the end of this pass.
            if (sqlite().bind_text(m_statement, i + 1, text.constData() ? text.constData() : "", int(text.size()),
                                   SQLITE_TRANSIENT) != SQLITE_OK)
                return false;
        }
        return true;
    }

    // Runs a statement that returns no rows.
    bool run() {
        const bool done = m_statement && sqlite().step(m_statement) == SQLITE_DONE;
        // The reset lets the same statement be bound and run again, as addObjects does for each
        // model, and ends its work before the commit.
        if (m_statement)
            sqlite().reset(m_statement);
        return done;
    }

    QString columnText(int column) const {
        // The text is fetched before its length, so that column_bytes counts the UTF-8 form. A
        // NULL column gives a null string.
        const auto *text = reinterpret_cast<const char *>(sqlite().column_text(m_statement, column));
        return text ? QString::fromUtf8(text, sqlite().column_bytes(m_statement, column)) : QString();
    }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// One connection per operation, closed when the operation ends; a transaction left open is rolled back.
class Database {
public:
    Database() {
        if (!sqlite().isLoaded())
            return;
        if (sqlite().open(databasePath().toUtf8().constData(), &m_db) != SQLITE_OK) {
            // SQLite can hand out a connection even when opening fails, and it still has to be
            // closed.
            sqlite().close(m_db);
            m_db = nullptr;
            return;
        }
        // Rollback journal, committed to disk before a write returns: a kill or power cut keeps the old or new rows.
        sqlite().exec(m_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        // Another connection to the file (a second copy of the app) holds its lock only briefly: wait for it.
        sqlite().busy_timeout(m_db, BusyTimeoutMs);
    }
    ~Database() {
        if (m_db)
            sqlite().close(m_db);
    }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    bool execute(const QString &sql) {
        Statement statement(m_db, sql);
        return statement.run();
    }

    bool hasTable(const ModelClass &modelClass) {
        // The table name is compared as a value here, so it is bound without the quotes that
        // tableName adds.
        Statement statement(m_db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
        return statement.bind({modelClass.className() + QStringLiteral("_tb")}) &&
               sqlite().step(statement.handle()) == SQLITE_ROW;
    }

    QStringList columns(const ModelClass &modelClass) {
        QStringList names;
        Statement statement(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(tableName(modelClass)));
        // Column 1 of table_info is the column's name. A table that does not exist gives no rows
        // and so an empty list.
        while (statement.isValid() && sqlite().step(statement.handle()) == SQLITE_ROW)
            names << statement.columnText(1);
        return names;
    }

private:
    sqlite3 *m_db = nullptr;
};

// Follows the same property order as storedValues, which is what pairs each column with its
// placeholder.
QStringList propertyNames(const ModelClass &modelClass) {
    QStringList names;
    for (const ModelClass::Property &property : modelClass.properties())
        names << property.name;
    return names;
}

// The model's text fields in declaration order; fields without text are stored as the empty text.
QStringList storedValues(const QVariant &model, const ModelClass &modelClass) {
    QStringList values;
    for (const ModelClass::Property &property : modelClass.properties()) {
        const QVariant value = property.meta.readOnGadget(model.constData());
        values << (value.typeId() == QMetaType::QString ? value.toString() : QString());
    }
    return values;
}

QString whereClause(const QString &condition) {
    // The condition enters the SQL as written, with its values left as "?" for bind. An empty one
    // selects the whole table.
    return condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition;
}

// Creates the class's table, or adds the columns of properties the class gained since the table was made.
bool prepareTable(Database &db, const ModelClass &modelClass, const QStringList &primaryKeys) {
    const QStringList names = propertyNames(modelClass);
    QStringList columns;
    for (const QString &name : names)
        columns << quotedName(name) + QStringLiteral(" TEXT");
    QStringList keys;
    // Without a known first key the table gets no primary key at all; later unknown or repeated
    // keys are just left out. For id, foo, id with only id declared, the clause is PRIMARY KEY
    // ("id").
    if (!primaryKeys.isEmpty() && names.contains(primaryKeys.first())) {
        for (const QString &key : primaryKeys) {
            if (names.contains(key) && !keys.contains(quotedName(key)))
                keys << quotedName(key);
        }
    }
    const QString primaryKey = keys.isEmpty() ? QString() : QStringLiteral(",PRIMARY KEY (%1)").arg(keys.join(u','));
    // Leaves an existing table as it is, including its primary key, so new keys have no effect on
    // it. Filling all the places in one arg call keeps a "%1" inside a name from being replaced.
    if (!db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 %3)")
                        .arg(tableName(modelClass), columns.join(u','), primaryKey)))
        return false;
    // With columns a and b in the table and a, b, c in the class, only c is added. Rows already
    // stored hold NULL there, which reads back as empty text.
    const QStringList existing = db.columns(modelClass);
    for (const QString &name : names) {
        if (!existing.contains(name) &&
            !db.execute(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(tableName(modelClass), quotedName(name))))
            return false;
    }
    return true;
}

} // namespace

bool Utils::addObjects(const QVariantList &models, const QString &className, const QStringList &primaryKeys) {
    if (models.isEmpty() || className.isEmpty())
        return false;
    const ModelClass modelClass = ModelClass::of(models.first());
    // The class name must be that of the models themselves, because the table and columns are
    // taken from the first model.
    if (modelClass.className() != className || modelClass.properties().isEmpty())
        return false;
    // The fields are read from bare memory using the first model's properties, so a model of
    // another type must not get through.
    for (const QVariant &model : models) {
        if (model.metaType() != models.first().metaType())
            return false;
    }
    Database db;
    if (!db.isOpen() || !db.execute(QStringLiteral("BEGIN")))
        return false;
    if (!prepareTable(db, modelClass, primaryKeys))
        return false;
    QStringList columns;
    for (const QString &name : propertyNames(modelClass))
        columns << quotedName(name);
    // Prepared after prepareTable, since preparing fails while the table or a column is missing.
    // Two columns give VALUES (?,?). A row with the same primary key is replaced; in a table
    // without a key, rows simply add up.
    Statement insert(db.handle(), QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                                      .arg(tableName(modelClass), columns.join(u','),
                                           QStringList(columns.size(), QStringLiteral("?")).join(u',')));
    for (const QVariant &model : models) {
        if (!insert.bind(storedValues(model, modelClass)) || !insert.run())
            return false;
    }
    // Nothing is stored until this succeeds, so true means that all the models were written.
    return db.execute(QStringLiteral("COMMIT"));
}

QVariantList Utils::objectsInSqliteDBWihtType(const QString &className, const QString &condition,
                                              const QStringList &values) {
    const ModelClass modelClass = ModelClass::named(className);
    Database db;
    if (!modelClass.isValid() || !db.isOpen())
        return {};
    Statement select(db.handle(), QStringLiteral("SELECT * FROM ") + tableName(modelClass) + whereClause(condition));
    // A table that was never created fails to prepare and ends here, giving an empty list.
    if (!select.bind(values))
        return {};
    // Columns are matched by name, so a table that gained columns later still reads into the right fields.
    QList<const ModelClass::Property *> fields;
    for (int column = 0; column < sqlite().column_count(select.handle()); ++column) {
        const QString name = QString::fromUtf8(sqlite().column_name(select.handle(), column));
        const ModelClass::Property *field = nullptr;
        for (const ModelClass::Property &property : modelClass.properties()) {
            if (property.name == name)
                field = &property;
        }
        // One entry per result column; null marks a column the class has no property for, which
        // the row loop skips.
        fields << field;
    }
    QVariantList models;
    int step = SQLITE_ROW;
    while ((step = sqlite().step(select.handle())) == SQLITE_ROW) {
        QVariant model = modelClass.create();
        // Blanks the text first, so a property without a column in the table reads as empty.
        for (const ModelClass::Property &property : modelClass.properties())
            property.meta.writeOnGadget(model.data(), QString());
        for (int column = 0; column < fields.size(); ++column) {
            if (fields.at(column))
                fields.at(column)->meta.writeOnGadget(model.data(), select.columnText(column));
        }
        models << model;
    }
    // An error part way, such as a lock that outlasts the timeout, discards the rows already read,
    // so a partial list is never returned.
    return step == SQLITE_DONE ? models : QVariantList();
}

bool Utils::deleteObjectsWithType(const QString &className, const QString &condition, const QStringList &values) {
    const ModelClass modelClass = ModelClass::named(className);
    Database db;
    if (!modelClass.isValid() || !db.isOpen())
        return false;
    // With no table there is nothing to delete, which counts as success; preparing the DELETE
    // would fail instead.
    if (!db.hasTable(modelClass))
        return true;
    Statement remove(db.handle(), QStringLiteral("DELETE FROM ") + tableName(modelClass) + whereClause(condition));
    // True means the statement ran, even if no row matched. An empty condition deletes every row
    // but keeps the table.
    return remove.bind(values) && remove.run();
}
