#pragma once

#include "devserver/world/DevPeople.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class DevWorld;
class FundPrices;

// An investor's portfolio as the world's series make it, read as of the end of a day: bought on its first day with
// its amounts at that day's net values and held since, a money fund's income paid to it in shares for every calendar
// day from the day after, as the cash account's is. Money in cents, rates in hundredths of a percent; each value is
// its shares at the day's net value rounded once, and what a day that has ended shows stays what it was. A
// programme's trend is read the same way, from the funds its weights buy.
struct InvestorPortfolio {
    struct Fund {
        QString code;
        QString name;
        QString moneyType;
        QString feeRate;
        // Its worth as the day read ended, and what that moved by that day.
        qint64 value = 0;
        qint64 lastProfit = 0;
    };
    // A day of the curve: the portfolio's return since its first day and the index's over the same span, with the
    // index's close.
    struct Day {
        QDate day;
        qint64 rate = 0;
        qint64 indexRate = 0;
        qint64 indexClose = 0;
    };

    QDate started;
    QList<Fund> funds;
    // Every trading day from the first to the day read, and the day read, which ends the curve.
    QList<Day> days;
    // What its profit moved by the day read, and its return over the month up to that day.
    qint64 lastProfit = 0;
    qint64 monthRate = 0;

    qint64 value() const;
    // What its profit moved by the day read, against its worth as the day before ended.
    qint64 lastRate() const;
    // Its return since the first day and the index's over the same span: where the curve ends.
    qint64 rate() const { return days.last().rate; }
    qint64 indexRate() const { return days.last().indexRate; }

    // The portfolio of `userId` as `day` ended, measured against the index `closes` (by trading day, in hundredths);
    // nothing for a user without one, or whose portfolio was bought after `day`.
    static std::optional<InvestorPortfolio> read(const DevWorld &world, const FundPrices &prices,
                                                 const QMap<QDate, qint64> &closes, const QString &userId,
                                                 const QDate &day);
    // The `funds` bought with their amounts on `start` and held to `day`, measured against `closes`.
    static InvestorPortfolio bought(const FundPrices &prices, const QMap<QDate, qint64> &closes,
                                    const QList<DevPeople::Holding> &funds, const QDate &start, const QDate &day);
};
