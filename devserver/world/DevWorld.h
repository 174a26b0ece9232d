#pragma once

#include "devserver/world/PreparedStatements.h"
#include "devserver/world/Sql.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class DayAhead;
class DevPictures;
struct sqlite3;

// The development server's one world: funds with their net values, managers, users and their follows, programmes,
// watch lists and feeds, kept in SQLite. A fresh world is seeded from fixtures/world.json, its funds' net values
// ending on the last trading day before the server's clock; with a data folder the world lives in a file there and is
// kept between runs. Every route reads and writes it, so each change shows everywhere. Safe to use from any thread.
class DevWorld {
public:
    // An empty `dataDir` keeps the world in memory; an in-memory world starts from `image` when one is given, in
    // place of the seed. A `now` sets the server's clock before the world is seeded.
    explicit DevWorld(const QString &dataDir = QString(), const QByteArray &image = QByteArray(), qint64 now = 0);
    ~DevWorld();
    DevWorld(const DevWorld &) = delete;
    DevWorld &operator=(const DevWorld &) = delete;

    // Each statement is a Sql, made by the compiler (a literal passed as it is makes one), its values bound to its
    // "?"s. Rows of a query; columns keep SQLite's types (text, integer, real, null).
    QList<QJsonObject> rows(Sql sql, const QVariantList &values = {}) const;
    // The first row, or an empty object.
    QJsonObject row(Sql sql, const QVariantList &values = {}) const;
    // The first column of the first row as text, a number in its shortest form; null when there is no row.
    QString text(Sql sql, const QVariantList &values = {}) const;
    // Runs a statement; the number of rows it changed, -1 when it failed.
    int exec(Sql sql, const QVariantList &values = {});
    // Runs an INSERT of one row; the row's id, 0 when it failed.
    qint64 insert(Sql sql, const QVariantList &values = {});
    // Runs a statement once for each list of values, prepared once; false when one of them failed.
    bool execEach(Sql sql, const QList<QVariantList> &rows);
    // Runs `work` inside one transaction: a failed statement in it, or a failed commit, rolls the whole of it back,
    // and the world is as it was. Work inside another's transaction is part of that one. True when it holds.
    bool transaction(const std::function<void()> &work);
    // Whether a transaction is open, whose rows may yet be rolled back.
    bool inTransaction() const;
    // How many changes have failed (a statement, or a transaction's begin or commit) since the world began.
    quint64 failedChanges() const;
    // How many times a statement has waited for another connection to the world's file to end its change.
    quint64 waitsForWriters() const;
    // How many rows the world's statements have written since it opened: work that leaves it the same wrote nothing.
    qint64 changes() const;
    // How many rows its queries have answered since it opened: what reading it cost.
    qint64 rowsRead() const;
    // How many steps its queries have taken since it opened: what reading cost, the rows they passed over included.
    qint64 stepsRun() const;
    // Leaves the reads of the calling thread out of rowsRead() and stepsRun(): a thread that works ahead of the
    // requests costs none of them.
    static void leaveReadsUncounted();

    // The pictures posted in this world, kept beside it.
    DevPictures &pictures() const { return *m_pictures; }

    // The whole world as it stands, for another world to start from.
    QByteArray image() const;

    // The server's clock in seconds since 1970; the system clock until a test sets it. Moving it moves the funds'
    // net values on to the last trading day before it.
    qint64 now() const;
    void setNow(qint64 seconds);
    void advance(qint64 seconds);
    // Brings the net values on to the clock, which the system clock moves by itself: the next day's, made ahead of
    // it (dayAhead()), in one go; one not made, at once from every fund's history. Called without holding the world.
    void keepUp();
    // The last day the funds' net values reach.
    QDate pricedThrough() const;
    const DayAhead &dayAhead() const { return *m_dayAhead; }
    DayAhead &dayAhead() { return *m_dayAhead; }
    // Which state the funds' series are in: it changes whenever net values or yields come or go (the clock bringing
    // them to another day, a fund added with its own) and only then, so what is read off them holds while it stays.
    quint64 seriesGeneration() const;

    // The world's reference data of that name (the seed's "reference": fund types, tags, banks, the version...);
    // undefined when the seed has none.
    QJsonValue reference(const QString &name) const;

    // The most a fund of the type (`funds.type`) moves in a day, as a fraction of its net value.
    static double dailyMove(const QString &type);

    // The latest net value of a fund ("1.2345"); empty when the fund has none.
    QString fundNet(const QString &code) const;

    // Adds a fund (the seed's keys: code, name, type, moneyType, net, fee, managers, weekRise,
    // monthRise, threeMonthRise, sixMonthRise, yearIncome, a money fund's yield7...) with a year of net values and a
    // money fund's yields, or a programme (id, name, risk, yearRate, funds as [code, weight]...); one that exists stays
    // as it is.
    void addFund(const QJsonObject &fund);
    void addProgramme(const QJsonObject &programme);
    // Adds a post (the seed's keys: fid, user, created, title, content, type, picture, thumb, relays, critique, order
    // as {code, amount, type}); it is about the fund it critiques and every fund its content links.
    void addPost(const QJsonObject &post);

private:
    void open(const QString &file);
    // Whether the world was made with this server's tables, or is new.
    bool isOfThisLayout() const;
    void createSchema();
    void seed();
    bool command(Sql sql);
    // Brings the net values on to `lastDay` (the clock's last priced day when invalid) at once: the day made ahead
    // when it is that one, else every fund's series brought there.
    void bringOn(QDate lastDay = QDate());
    void noteFailure(Sql sql);

    sqlite3 *m_db = nullptr;
    mutable PreparedStatements m_statements;
    // The reference data read so far, parsed.
    mutable QHash<QString, QJsonValue> m_references;
    std::unique_ptr<DevPictures> m_pictures;
    mutable std::recursive_mutex m_mutex;
    int m_transactions = 0;
    bool m_transactionFailed = false;
    quint64 m_failedChanges = 0;
    // Counted without the lock, which the statement that waits holds.
    std::atomic<quint64> m_waitsForWriters{0};
    mutable qint64 m_rowsRead = 0;
    mutable qint64 m_stepsRun = 0;
    // The last day the funds' net values reach.
    QDate m_pricedThrough;
    quint64 m_seriesGeneration = 0;
    // Made last, once the world stands, and stopped first.
    std::unique_ptr<DayAhead> m_dayAhead;
};
