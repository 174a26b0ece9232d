#include "devserver/world/DevWorld.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/CopiedRows.h"
#include "devserver/world/DayAhead.h"
#include "devserver/world/DevFundFacts.h"
#include "devserver/world/DevPictures.h"
#include "devserver/world/DevProgrammes.h"
#include "devserver/world/FundSeries.h"
#include "devserver/world/IndexSeries.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/StatementValues.h"
#include "devserver/world/TradingCalendar.h"
#include "devserver/world/WorldSchema.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using JsonField::field;

// Whether the reads of this thread count in rowsRead() and stepsRun().
thread_local bool readsCounted = true;

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// The world holds identity and card numbers, phone numbers and password hashes: a folder made for it, and every
// folder made on the way to it, is the owner's alone whatever the umask. Folders that were there already are not the
// server's to change.
const QString &ownerOnlyFolder(const QString &dataDir) {
    if (dataDir.isEmpty())
        return dataDir;
    QStringList missing;
    for (QDir folder(QDir::cleanPath(QDir(dataDir).absolutePath())); !folder.exists() && !folder.isRoot();
         folder.setPath(QFileInfo(folder.path()).path()))
        missing.prepend(folder.path());
    // Made with the owner's rights alone, so that no moment shows it to others; the umask may take some of those.
    for (const QString &folder : std::as_const(missing)) {
        QDir().mkdir(folder, OwnerOnly);
        QFile::setPermissions(folder, OwnerOnly);
    }
    return dataDir;
}

// Another connection to the world's file (a second server on a kept world) is writing: a change waits for it to end,
// up to half a minute, where it would be refused at once.
int waitForWriter(void *waits, int tries) {
    ++*static_cast<std::atomic<quint64> *>(waits);
    if (tries >= 3000)
        return 0;
    QThread::msleep(std::min(tries + 1, 10));
    return 1;
}

} // namespace

DevWorld::DevWorld(const QString &dataDir, const QByteArray &image, qint64 now)
    : m_pictures(std::make_unique<DevPictures>(ownerOnlyFolder(dataDir))) {
    QString file = QStringLiteral(":memory:");
    if (!dataDir.isEmpty())
        file = QDir(dataDir).filePath(QStringLiteral("world.sqlite"));
    open(file);
    if (!dataDir.isEmpty() && !isOfThisLayout()) {
        // Read as this layout, its rows would say what they never meant; it stays beside the new one.
        m_statements.clear();
        sqlite3_close(m_db);
        QFile::remove(file + QStringLiteral(".old"));
        QFile::rename(file, file + QStringLiteral(".old"));
        qWarning("development world: %s was kept by a server of another layout; it is set aside as %s.old and a "
                 "fresh world begins",
                 qPrintable(file), qPrintable(file));
        open(file);
    }
    if (dataDir.isEmpty() && !image.isEmpty()) {
        // SQLite owns the copy and frees it with the connection.
        auto *copy = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(image.size())));
        std::memcpy(copy, image.constData(), size_t(image.size()));
        if (sqlite3_deserialize(m_db, "main", copy, image.size(), image.size(),
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
            qFatal("cannot copy the development world: %s", sqlite3_errmsg(m_db));
        // The copy keeps its own clock only when it is given one.
        exec("DELETE FROM clock");
    } else {
        createSchema();
    }
    if (now)
        exec("INSERT OR REPLACE INTO clock(id, now) VALUES (1, ?)", {now});
    if (text("SELECT count(*) FROM funds") == QLatin1String("0"))
        transaction([this] { seed(); });
    // A world kept from an earlier day meets the clock's last day of net values missing: the days before it are
    // brought at once, and that day is made as a day ahead is, with what is read off it, once what reads it is there
    // (DayAhead::makeDue()).
    const QDate lastDay = TradingCalendar::lastPricedDay(this->now());
    m_pricedThrough = FundSeries::lastDay(*this);
    if (!m_pricedThrough.isValid() || TradingCalendar::next(m_pricedThrough) != lastDay)
        bringOn(m_pricedThrough.isValid() && m_pricedThrough < lastDay ? TradingCalendar::previous(lastDay) : lastDay);
    m_dayAhead = std::make_unique<DayAhead>(*this);
}

DevWorld::~DevWorld() {
    m_dayAhead.reset();
    m_statements.clear();
    sqlite3_close(m_db);
}

void DevWorld::open(const QString &file) {
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
        qFatal("cannot open the development world in %s", qPrintable(file));
    sqlite3_busy_handler(m_db, waitForWriter, &m_waitsForWriters);
    // Written ahead to a log, so that a reader of the file (another server's day ahead, say) never holds a change
    // back; a file system that cannot share the log's index keeps the journal of before.
    if (file != QLatin1String(":memory:"))
        sqlite3_exec(m_db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
}

bool DevWorld::isOfThisLayout() const {
    return text("SELECT count(*) FROM sqlite_master") == QLatin1String("0") ||
           text("PRAGMA user_version").toInt() == WorldSchema::Version;
}

QByteArray DevWorld::image() const {
    std::lock_guard lock(m_mutex);
    sqlite3_int64 size = 0;
    unsigned char *data = sqlite3_serialize(m_db, "main", &size, 0);
    const QByteArray copy(reinterpret_cast<const char *>(data), qsizetype(size));
    sqlite3_free(data);
    return copy;
}

QList<QJsonObject> DevWorld::rows(Sql sql, const QVariantList &values) const {
    QStringList names;
    CopiedRows copied;
    {
        std::lock_guard lock(m_mutex);
        const PreparedStatements::Use use = m_statements.use(m_db, sql);
        if (!use) {
            qWarning("development world: %s in %s", sqlite3_errmsg(m_db), sql.text());
            return {};
        }
        sqlite3_stmt *const statement = use.get();
        StatementValues::bind(statement, values);
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            names.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
        while (sqlite3_step(statement) == SQLITE_ROW)
            copied.append(statement, int(names.size()));
        // Read and begun again: the statement is kept for its next use.
        const int steps = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
        if (readsCounted) {
            m_rowsRead += names.isEmpty() ? 0 : copied.cells() / names.size();
            m_stepsRun += steps;
        }
    }
    // Made into objects once the world is let go: other clients' statements need not wait for that.
    QList<QJsonObject> result;
    if (names.isEmpty())
        return result;
    result.reserve(copied.cells() / names.size());
    for (qsizetype first = 0; first < copied.cells(); first += names.size()) {
        QJsonObject row;
        for (qsizetype i = 0; i < names.size(); ++i)
            row.insert(names.at(i), copied.value(first + i));
        result.append(row);
    }
    return result;
}

QJsonObject DevWorld::row(Sql sql, const QVariantList &values) const {
    const QList<QJsonObject> found = rows(sql, values);
    return found.isEmpty() ? QJsonObject() : found.first();
}

QString DevWorld::text(Sql sql, const QVariantList &values) const {
    const QJsonObject first = row(sql, values);
    if (first.isEmpty())
        return QString();
    const QJsonValue value = first.begin().value();
    if (!value.isDouble())
        return value.toString(QStringLiteral(""));
    const double number = value.toDouble();
    return number == std::trunc(number) ? QString::number(qint64(number))
                                        : QString::number(number, 'g', QLocale::FloatingPointShortest);
}

int DevWorld::exec(Sql sql, const QVariantList &values) {
    std::lock_guard lock(m_mutex);
    const PreparedStatements::Use use = m_statements.use(m_db, sql);
    if (!use) {
        noteFailure(sql);
        return -1;
    }
    StatementValues::bind(use.get(), values);
    const int step = sqlite3_step(use.get());
    if (step != SQLITE_DONE && step != SQLITE_ROW) {
        noteFailure(sql);
        return -1;
    }
    return sqlite3_changes(m_db);
}

qint64 DevWorld::insert(Sql sql, const QVariantList &values) {
    std::lock_guard lock(m_mutex);
    return exec(sql, values) == 1 ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool DevWorld::execEach(Sql sql, const QList<QVariantList> &rows) {
    std::lock_guard lock(m_mutex);
    const PreparedStatements::Use use = m_statements.use(m_db, sql);
    if (!use) {
        noteFailure(sql);
        return false;
    }
    bool done = true;
    for (const QVariantList &values : rows) {
        StatementValues::bind(use.get(), values);
        if (sqlite3_step(use.get()) != SQLITE_DONE) {
            noteFailure(sql);
            done = false;
        }
        sqlite3_reset(use.get());
    }
    return done;
}

bool DevWorld::transaction(const std::function<void()> &work) {
    std::lock_guard lock(m_mutex);
    if (m_transactions > 0) {
        ++m_transactions;
        work();
        --m_transactions;
        return !m_transactionFailed;
    }
    // Holding the file's write lock from its start: a transaction that read first could not write once another
    // connection had, and waiting would not help it.
    if (!command("BEGIN IMMEDIATE"))
        return false;
    m_transactions = 1;
    m_transactionFailed = false;
    work();
    m_transactions = 0;
    if (!m_transactionFailed && command("COMMIT"))
        return true;
    // A commit that failed may have ended the transaction already.
    if (!sqlite3_get_autocommit(m_db))
        command("ROLLBACK");
    return false;
}

bool DevWorld::inTransaction() const {
    std::lock_guard lock(m_mutex);
    return m_transactions > 0;
}

quint64 DevWorld::failedChanges() const {
    std::lock_guard lock(m_mutex);
    return m_failedChanges;
}

qint64 DevWorld::changes() const {
    std::lock_guard lock(m_mutex);
    return sqlite3_total_changes64(m_db);
}

quint64 DevWorld::waitsForWriters() const {
    return m_waitsForWriters;
}

qint64 DevWorld::rowsRead() const {
    std::lock_guard lock(m_mutex);
    return m_rowsRead;
}

qint64 DevWorld::stepsRun() const {
    std::lock_guard lock(m_mutex);
    return m_stepsRun;
}

void DevWorld::leaveReadsUncounted() {
    readsCounted = false;
}

bool DevWorld::command(Sql sql) {
    char *error = nullptr;
    const bool done = sqlite3_exec(m_db, sql.text(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!done) {
        qWarning("development world: %s in %s", error, sql.text());
        ++m_failedChanges;
    }
    sqlite3_free(error);
    return done;
}

void DevWorld::noteFailure(Sql sql) {
    qWarning("development world: %s in %s", sqlite3_errmsg(m_db), sql.text());
    ++m_failedChanges;
    if (m_transactions > 0)
        m_transactionFailed = true;
}

qint64 DevWorld::now() const {
    const QString set = text("SELECT now FROM clock WHERE id = 1");
    return set.isNull() ? QDateTime::currentSecsSinceEpoch() : set.toLongLong();
}

void DevWorld::setNow(qint64 seconds) {
    std::lock_guard lock(m_mutex);
    exec("INSERT OR REPLACE INTO clock(id, now) VALUES (1, ?)", {seconds});
    bringOn();
    // The next day may be near now.
    if (m_dayAhead)
        m_dayAhead->wake();
}

void DevWorld::advance(qint64 seconds) {
    std::lock_guard lock(m_mutex);
    setNow(now() + seconds);
}

void DevWorld::keepUp() {
    // A day the thread ahead has made is written as it stands; any other is brought here.
    bringOn();
}

void DevWorld::bringOn(QDate lastDay) {
    std::lock_guard lock(m_mutex);
    if (!lastDay.isValid())
        lastDay = TradingCalendar::lastPricedDay(now());
    if (!m_pricedThrough.isValid())
        m_pricedThrough = FundSeries::lastDay(*this);
    if (!m_pricedThrough.isValid() || m_pricedThrough == lastDay)
        return;
    transaction([&] {
        if (m_dayAhead && m_dayAhead->write(m_pricedThrough, lastDay, m_seriesGeneration, m_seriesGeneration + 1))
            return;
        for (const QJsonObject &fund : rows("SELECT code FROM funds"))
            FundSeries::bringTo(*this, fund.value(QLatin1String("code")).toString(), lastDay);
        IndexSeries::bringTo(*this, lastDay);
    });
    m_pricedThrough = lastDay;
    ++m_seriesGeneration;
    if (m_dayAhead)
        m_dayAhead->wake();
}

QDate DevWorld::pricedThrough() const {
    std::lock_guard lock(m_mutex);
    return m_pricedThrough;
}

quint64 DevWorld::seriesGeneration() const {
    std::lock_guard lock(m_mutex);
    return m_seriesGeneration;
}

double DevWorld::dailyMove(const QString &type) {
    // Shares, mixed, bonds; commodities and funds abroad move like mixed ones.
    static const QHash<QString, double> moves{
        {QStringLiteral("10100"), 0.012}, {QStringLiteral("10200"), 0.009}, {QStringLiteral("10300"), 0.0015}};
    return moves.value(type, 0.009);
}

QString DevWorld::fundNet(const QString &code) const {
    const QJsonObject latest = row("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT 1", {code});
    return latest.isEmpty() ? QString() : DevMoney::fourDecimals(latest.value(QLatin1String("net")).toDouble());
}

QJsonValue DevWorld::reference(const QString &name) const {
    std::lock_guard lock(m_mutex);
    if (const auto kept = m_references.constFind(name); kept != m_references.cend())
        return *kept;
    // Kept as a one-element array, so that any kind of value is a JSON document.
    const QString value = text("SELECT value FROM reference WHERE name = ?", {name});
    const QJsonValue parsed = QJsonDocument::fromJson(value.toUtf8()).array().at(0);
    // Only the seed writes it: once committed, it stands.
    if (m_transactions == 0 && !parsed.isUndefined())
        m_references.insert(name, parsed);
    return parsed;
}

// One transaction: a statement each would wait for the disk to sync every table and index, which on a busy disk
// keeps the first launch waiting for seconds.
void DevWorld::createSchema() {
    transaction([this] {
        char *error = nullptr;
        if (sqlite3_exec(m_db, WorldSchema::Tables.text(), nullptr, nullptr, &error) != SQLITE_OK) {
            qWarning("development world: %s", error);
            sqlite3_free(error);
        }
        exec(sqlFormat<"PRAGMA user_version = %1", sqlNumber<WorldSchema::Version>>);
    });
}

void DevWorld::seed() {
    QFile file(QStringLiteral(":/fixtures/world.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the development world's seed is missing");
    const QJsonObject world = QJsonDocument::fromJson(file.readAll()).object();
    // The seed's follows, posts, comments, praises and questions are written as if the funds' last day were
    // 2025-12-12; they move with that day, as the portfolios do, so on any day of the clock the newest is as recent and
    // none is to come.
    const qint64 moved = QDate(2025, 12, 12).daysTo(TradingCalendar::lastPricedDay(now())) * 24 * 3600;
    const auto at = [moved](const QJsonValue &seeded) { return seeded.toInteger() + moved; };
    const QJsonObject references = world.value(QLatin1String("reference")).toObject();
    for (auto it = references.begin(); it != references.end(); ++it)
        exec("INSERT INTO reference(name, value) VALUES (?, ?)",
             {it.key(), QString::fromUtf8(QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact))});

    for (const QJsonValue &value : world.value(QLatin1String("users")).toArray()) {
        const QJsonObject user = value.toObject();
        exec("INSERT INTO users(id, nickname, avatar, sign, sex, level, expert, suggested) VALUES (?, "
             "?, ?, ?, ?, ?, ?, ?)",
             {field(user, "id"), field(user, "nickname"), field(user, "avatar"), field(user, "sign"),
              field(user, "sex", QStringLiteral("0")), field(user, "level", QStringLiteral("1")),
              user.value(QLatin1String("expert")).toBool(), user.value(QLatin1String("suggested")).toBool()});
    }
    for (const QJsonValue &value : world.value(QLatin1String("follows")).toArray()) {
        const QJsonArray follow = value.toArray();
        exec("INSERT INTO follows(follower, followee, created) VALUES (?, ?, ?)",
             {follow.at(0).toString(), follow.at(1).toString(), at(follow.at(2))});
    }
    for (const QJsonValue &value : world.value(QLatin1String("managers")).toArray()) {
        const QJsonObject manager = value.toObject();
        exec("INSERT INTO managers(id, name, sex, career, resume) VALUES (?, ?, ?, ?, ?)",
             {field(manager, "id"), field(manager, "name"), field(manager, "sex", QStringLiteral("1")),
              field(manager, "career"), field(manager, "resume")});
    }
    for (const QJsonValue &value : world.value(QLatin1String("funds")).toArray())
        addFund(value.toObject());
    for (const QJsonValue &value : world.value(QLatin1String("indices")).toArray())
        IndexSeries::seed(*this, value.toObject(), TradingCalendar::lastPricedDay(now()));
    for (const QJsonValue &value : world.value(QLatin1String("programmes")).toArray())
        addProgramme(value.toObject());
    DevProgrammes::addGenerated(*this);
    const QJsonObject watches = world.value(QLatin1String("watchLists")).toObject();
    for (auto it = watches.begin(); it != watches.end(); ++it) {
        const QJsonObject lists = it.value().toObject();
        int position = 0;
        for (const QJsonValue &code : lists.value(QLatin1String("funds")).toArray())
            exec("INSERT INTO watch_funds(user_id, code, position) VALUES (?, ?, ?)",
                 {it.key(), code.toString(), ++position});
        position = 0;
        for (const QJsonValue &id : lists.value(QLatin1String("programmes")).toArray())
            exec("INSERT INTO watch_programmes(user_id, programme, position) VALUES (?, ?, ?)",
                 {it.key(), id.toString(), ++position});
    }
    // Each portfolio bought the given number of trading days before the funds' last day, as their series are.
    const QJsonObject portfolios = world.value(QLatin1String("portfolios")).toObject();
    for (auto it = portfolios.begin(); it != portfolios.end(); ++it) {
        const QJsonObject portfolio = it.value().toObject();
        QDate start = TradingCalendar::lastPricedDay(now());
        for (qint64 back = JsonField::integer(portfolio, "tradingDaysHeld"); back > 0; --back)
            start = TradingCalendar::previous(start);
        exec("UPDATE users SET portfolio_start = ? WHERE id = ?", {start.toString(Qt::ISODate), it.key()});
        int position = 0;
        for (const QJsonValue &value : portfolio.value(QLatin1String("funds")).toArray()) {
            const QJsonObject holding = value.toObject();
            exec("INSERT INTO portfolios(user_id, code, seq, amount) VALUES (?, ?, ?, ?)",
                 {it.key(), field(holding, "code"), ++position, field(holding, "amount")});
        }
    }
    for (const QJsonValue &value : world.value(QLatin1String("posts")).toArray()) {
        QJsonObject post = value.toObject();
        post.insert(QStringLiteral("created"), at(post.value(QLatin1String("created"))));
        addPost(post);
    }
    for (const QJsonValue &value : world.value(QLatin1String("comments")).toArray()) {
        const QJsonObject comment = value.toObject();
        exec("INSERT INTO comments(cid, target, reply_to, user_id, created, title, content) VALUES (?, "
             "?, ?, ?, ?, ?, ?)",
             {field(comment, "cid").toLongLong(), field(comment, "on"), field(comment, "replyTo"),
              field(comment, "user"), at(comment.value(QLatin1String("created"))), field(comment, "title"),
              field(comment, "content")});
    }
    for (const QJsonValue &value : world.value(QLatin1String("praises")).toArray()) {
        const QJsonArray praise = value.toArray();
        exec("INSERT INTO praises(user_id, item, created) VALUES (?, ?, ?)",
             {praise.at(0).toString(), praise.at(1).toString(), at(praise.at(2))});
    }
    // Questions from 80000 on, each seeded one two hours before the one listed above it.
    qint64 qid = 80000;
    for (const QJsonValue &value : world.value(QLatin1String("questions")).toArray()) {
        const QJsonObject question = value.toObject();
        exec("INSERT INTO questions(qid, asker, asked, created, text, answer) VALUES (?, ?, ?, ?, ?, ?)",
             {qid, field(question, "asker"), field(question, "asked"), at(1765480000 - (qid - 79999) * 7200),
              field(question, "text"), field(question, "answer")});
        ++qid;
    }
    const QJsonObject messages = world.value(QLatin1String("messages")).toObject();
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        for (const QJsonValue &value : it.value().toArray()) {
            const QJsonObject message = value.toObject();
            exec("INSERT INTO messages(user_id, type, content, time, read) VALUES (?, ?, ?, ?, ?)",
                 {it.key(), field(message, "type"), field(message, "content"), field(message, "time"),
                  message.value(QLatin1String("read")).toBool()});
        }
    }
}

void DevWorld::addFund(const QJsonObject &fund) {
    const QString code = field(fund, "code");
    std::lock_guard lock(m_mutex);
    if (!text("SELECT code FROM funds WHERE code = ?", {code}).isNull())
        return;
    exec("INSERT INTO funds(code, seq, name, pinyin, type, money_type, risk_level, fee_rate, old_rate, "
         "discount, min_price, status, company, last_rise, week_rise, month_rise, year_income) VALUES "
         "(?, (SELECT count(*) + 1 FROM funds), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {code, field(fund, "name"), field(fund, "pinyin"), field(fund, "type"),
          field(fund, "moneyType", QStringLiteral("0")), field(fund, "risk", QStringLiteral("3")),
          field(fund, "fee", QStringLiteral("0.15")), field(fund, "oldFee", QStringLiteral("1.50")),
          field(fund, "discount", QStringLiteral("1折")), field(fund, "minPrice", QStringLiteral("10.00")),
          field(fund, "status", QStringLiteral("0")), field(fund, "company", QStringLiteral("澄岚基金管理有限公司")),
          field(fund, "lastRise"), field(fund, "weekRise"), field(fund, "monthRise"), field(fund, "yearIncome")});
    int managerSeq = 0;
    for (const QJsonValue &manager : fund.value(QLatin1String("managers")).toArray())
        exec("INSERT INTO fund_managers(code, manager, seq) VALUES (?, ?, ?)",
             {code, manager.toString(), ++managerSeq});
    FundSeries::seed(*this, fund, TradingCalendar::lastPricedDay(now()));
    DevFundFacts::add(*this, fund);
    ++m_seriesGeneration;
    if (m_dayAhead)
        m_dayAhead->wake();
}

void DevWorld::addProgramme(const QJsonObject &programme) {
    const QString id = field(programme, "id");
    std::lock_guard lock(m_mutex);
    if (!text("SELECT id FROM programmes WHERE id = ?", {id}).isNull())
        return;
    exec("INSERT INTO programmes(id, seq, name, introduction, descriptions, deadline, risk_level, "
         "year_rate, drawdown, min_price, buyers, pinyin, listed) VALUES (?, (SELECT count(*) + 1 FROM "
         "programmes), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {id, field(programme, "name"), field(programme, "introduction"), field(programme, "descriptions"),
          field(programme, "deadline", QStringLiteral("1")), programme.value(QLatin1String("risk")).toInt(1),
          programme.value(QLatin1String("yearRate")).toDouble(), programme.value(QLatin1String("drawdown")).toDouble(),
          programme.value(QLatin1String("minPrice")).toDouble(1000), programme.value(QLatin1String("buyers")).toInt(),
          field(programme, "pinyin"), programme.value(QLatin1String("listed")).toBool(true)});
    int fundSeq = 0;
    for (const QJsonValue &part : programme.value(QLatin1String("funds")).toArray())
        exec("INSERT INTO programme_funds(programme, code, weight, seq) VALUES (?, ?, ?, ?)",
             {id, part.toArray().at(0).toString(), part.toArray().at(1).toDouble(), ++fundSeq});
}

void DevWorld::addPost(const QJsonObject &post) {
    static const QRegularExpression fundLink(QStringLiteral("/fundInfo/fundInfoPc\\?(?:[^\"]*&)?code=([^&\"]+)"));
    const QString fid = field(post, "fid");
    const QJsonObject order = post.value(QLatin1String("order")).toObject();
    std::lock_guard lock(m_mutex);
    exec("INSERT INTO feeds(fid, user_id, created, title, content, type, picture, thumb, relayed, "
         "order_code, order_amount, order_type) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {fid, field(post, "user"), post.value(QLatin1String("created")).toInteger(), field(post, "title"),
          field(post, "content"), field(post, "type", QStringLiteral("0")), field(post, "picture"),
          field(post, "thumb", field(post, "picture")), field(post, "relays"), field(order, "code"),
          field(order, "amount"), field(order, "type")});
    // A post is about the fund it critiques and every fund its text links.
    QStringList codes;
    if (!field(post, "critique").isEmpty())
        codes.append(field(post, "critique"));
    for (const QRegularExpressionMatch &link : fundLink.globalMatch(field(post, "content")))
        codes.append(link.captured(1));
    for (const QString &code : std::as_const(codes))
        exec("INSERT OR IGNORE INTO feed_funds(fid, code, created) VALUES (?, ?, ?)",
             {fid, code, post.value(QLatin1String("created")).toInteger()});
}
