#pragma once

#include "devserver/world/FeeRate.h"
#include "devserver/world/NetValue.h"
#include "devserver/world/SaleFees.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class DevWorld;

// What the world's funds cost on a day, each fund's read once and kept: net values, a money fund's
// income per 10,000 shares and seven-day yield, and the fees. They hold while the world's series stand (see
// DevWorld::seriesGeneration). Safe to use from any thread.
class FundPrices {
public:
    // The money fund the cash account's balance is invested in.
    static const QString CashFund;

    // A fund's day not written yet: its net value, and a money fund's seven-day yield and income per 10,000 shares.
    struct Day {
        QDate day;
        double net = 0;
        std::optional<std::pair<double, double>> yield;
    };

    explicit FundPrices(const DevWorld &world);
    // The prices as they will stand once each fund's `coming` day is written: read as the world holds them now, with
    // that day added where the world does not hold it yet.
    FundPrices(const DevWorld &world, QHash<QString, Day> coming);

    // The net value of `day`, or of the last day before it that has one; 1.0000 for a fund without any.
    NetValue net(const QString &code, const QDate &day) const;
    // The day of the net value `net` gives for `day`; invalid for a fund without any.
    QDate netDay(const QString &code, const QDate &day) const;
    // The latest net value published at `moment`.
    NetValue netAt(const QString &code, qint64 moment) const;
    // A money fund's income per 10,000 shares for the calendar day `day`, in yuan: a day that is no trading day earns
    // what the trading day before it did; 0 before the fund's first day and for a fund that is no money fund.
    double income(const QString &code, const QDate &day) const;
    // The last `count` days of a money fund's seven-day yield, oldest first, with the yield as stored.
    QList<std::pair<QDate, QString>> yields(const QString &code, int count) const;
    // The buy fee's rate.
    FeeRate buyFee(const QString &code) const;
    // The sale fee's rate for shares held `days`, as the fund's page publishes it; a money fund sells without one.
    FeeRate saleRate(const QString &code, int days) const;

    const DevWorld &world() const { return m_world; }

private:
    struct Series {
        QMap<QDate, qint64> nets;
        QMap<QDate, std::pair<double, QString>> incomes;
        qint64 fee = 0;
        bool money = false;
        QList<SaleFees::Band> saleFees;
    };
    const Series &series(const QString &code) const;

    const DevWorld &m_world;
    const QHash<QString, Day> m_coming;
    // Each fund's series as first read; a series read never moves, and routes may share the prices.
    mutable std::mutex m_seriesMutex;
    mutable QHash<QString, std::shared_ptr<const Series>> m_series;
};
