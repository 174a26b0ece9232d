#include "devserver/world/IndexSeries.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/FundSeries.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

#include <cmath>

const QString IndexSeries::Csi300 = QStringLiteral("000300");

namespace {

// The most an index moves in a day, as a fraction of its close: as much as a stock fund.
constexpr double DailyMove = 0.012;

// A trading day's move of the index, its own code its seed.
double move(const QString &code, const QDate &day) {
    return FundSeries::dayStep(code.toUInt(), day, DailyMove);
}

// Closes are kept to the hundredth of a point, as an index publishes them.
qint64 kept(double close) {
    return std::llround(close);
}

void insert(DevWorld &world, const QString &code, const QMap<QDate, qint64> &closes) {
    QList<QVariantList> rows;
    for (auto it = closes.cbegin(); it != closes.cend(); ++it)
        rows.append({code, it.key().toString(Qt::ISODate), double(*it) / 100});
    world.execEach("INSERT INTO index_closes(code, day, close) VALUES (?, ?, ?)", rows);
}

} // namespace

void IndexSeries::seed(DevWorld &world, const QJsonObject &index, const QDate &lastDay) {
    const QString code = JsonField::field(index, "code");
    // Back from the latest close, each day the close before its own move, to the last trading day a year earlier.
    QMap<QDate, qint64> closes;
    qint64 close = kept(JsonField::field(index, "close").toDouble() * 100);
    const QDate yearBefore = lastDay.addYears(-1);
    for (QDate day = lastDay;; day = TradingCalendar::previous(day)) {
        closes.insert(day, close);
        if (day <= yearBefore)
            break;
        close = kept(double(close) / (1 + move(code, day)));
    }
    insert(world, code, closes);
}

void IndexSeries::bringTo(DevWorld &world, const QDate &lastDay) {
    // SQLite reads the close of the row whose day is the greatest.
    for (const QJsonObject &row : world.rows("SELECT code, max(day) AS last, close FROM index_closes GROUP BY code")) {
        const QString code = JsonField::field(row, "code");
        const QDate last = QDate::fromString(JsonField::field(row, "last"), Qt::ISODate);
        if (last > lastDay) {
            world.exec("DELETE FROM index_closes WHERE code = ? AND day > ?", {code, lastDay.toString(Qt::ISODate)});
            continue;
        }
        QMap<QDate, qint64> closes;
        qint64 close = kept(row.value(QLatin1String("close")).toDouble() * 100);
        for (QDate day = TradingCalendar::next(last); day <= lastDay; day = TradingCalendar::next(day)) {
            close = kept(double(close) * (1 + move(code, day)));
            closes.insert(day, close);
        }
        insert(world, code, closes);
    }
}

std::optional<QList<IndexSeries::Close>> IndexSeries::nextCloses(const DevWorld &world, const QDate &from) {
    const QDate day = TradingCalendar::next(from);
    QList<Close> next;
    for (const QJsonObject &row : world.rows("SELECT code, max(day) AS last, close FROM index_closes GROUP BY code")) {
        if (JsonField::field(row, "last") != from.toString(Qt::ISODate))
            return std::nullopt;
        const QString code = JsonField::field(row, "code");
        next.append({code, day,
                     kept(double(kept(row.value(QLatin1String("close")).toDouble() * 100)) * (1 + move(code, day)))});
    }
    return next;
}

void IndexSeries::write(DevWorld &world, const QList<Close> &closes) {
    for (const Close &close : closes)
        insert(world, close.code, {{close.day, close.close}});
}

QMap<QDate, qint64> IndexSeries::closes(const DevWorld &world, const QString &code, const QDate &from) {
    QMap<QDate, qint64> closes;
    for (const QJsonObject &row : world.rows("SELECT day, close FROM index_closes WHERE code = ? AND day >= ?",
                                             {code, from.isValid() ? from.toString(Qt::ISODate) : QString()}))
        closes.insert(QDate::fromString(JsonField::field(row, "day"), Qt::ISODate),
                      kept(row.value(QLatin1String("close")).toDouble() * 100));
    return closes;
}
