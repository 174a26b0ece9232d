#pragma once

#include "devserver/world/FundSeries.h"
#include "devserver/world/IndexSeries.h"
#include "devserver/world/WorldSeries.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

class DevWorld;

// The funds' next day of net values, made ahead of its time on a thread of its own, from a while before the day is
// due: every fund's new row, the rises its row keeps and its summary as they read once the day is written, and each
// index's close. When the clock reaches the day the world writes what was made in one go, and the request that meets
// the day holds the others for that writing alone, not for reading every fund's history. A day already due as the
// server starts, on a world kept the day before, is made before it answers (makeDue()). A day the clock jumps past,
// or one that cannot be made, the world brings its series to itself.
class DayAhead {
public:
    // How long before a day is due it is made.
    static constexpr qint64 Lead = 10 * 60;

    explicit DayAhead(DevWorld &world);
    ~DayAhead();
    DayAhead(const DayAhead &) = delete;
    DayAhead &operator=(const DayAhead &) = delete;

    // The world's clock or series moved: what to make is looked at again.
    void wake();
    // Whether the day that follows the world's series as they stand is made.
    bool isMade() const;
    // Makes on the calling thread the day that follows the world's series when it is due and not made yet, with the
    // readings given so far, or waits while the thread ahead makes it: called as the server starts, before it
    // answers, holding nothing the making takes.
    void makeDue();
    // Called by the world as its clock brings the series from `from` to `to`, with its lock held: writes the day made
    // when it is that one, made on the series' state `generation`, and keeps its summaries for the state the writing
    // leads to, `next`. False, and nothing written, for any other.
    bool write(const QDate &from, const QDate &to, quint64 generation, quint64 next);
    // The funds' summaries made with the day written, when the series' state is the one it led to; empty otherwise.
    QHash<QString, FundHistory::Summary> summaries(quint64 generation) const;
    // Whether the series' state `generation` is the one the last day written led to.
    bool wrote(quint64 generation) const;
    // What is read off the series as the day ends, made with it while `owner` lives: `make` is called on this thread
    // with the series as they will stand once the day is written, and the day, before the day counts as made; given
    // once a day is made, it is made with that day as soon as the thread comes to it.
    using Readings = std::function<void(const std::shared_ptr<const WorldSeries> &series, const QDate &day)>;
    void alsoMake(std::weak_ptr<const void> owner, Readings make);

private:
    struct Made {
        QDate from;
        quint64 generation = 0;
        QList<FundSeries::NextDay> days;
        QList<IndexSeries::Close> closes;
        // The series as they stand once it is written, and the number of the last readings made with them.
        std::shared_ptr<const WorldSeries> series;
        int readingsMade = 0;
    };
    struct Reading {
        int number = 0;
        std::weak_ptr<const void> owner;
        Readings make;
    };

    void run();
    // The series as they stand once `made` is written, in the state `generation` leads to.
    std::shared_ptr<const WorldSeries> seriesAfter(const Made &made, quint64 generation) const;
    // Makes the readings numbered after `after` with `series` as `day` ends; the number of the last one given.
    int makeReadings(const std::shared_ptr<const WorldSeries> &series, const QDate &day, int after);
    // Readings given after the day made was: made with it.
    void makeLateReadings();
    // Makes the day after `from` on the series' state `generation` unless it was tried already.
    void makeOnce(const QDate &from, quint64 generation);
    // Every fund's next day after `from`; nothing when a fund's series ends elsewhere or the thread is stopping.
    std::optional<Made> make(const QDate &from, quint64 generation) const;

    DevWorld &m_world;
    // Held while a day is made, by the thread ahead or by makeDue(), so that a day is made once.
    std::mutex m_making;
    mutable std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_wake = false;
    std::atomic<bool> m_stopping{false};
    std::optional<Made> m_made;
    // The series' state a day was last made on, or could not be: each is tried once, and a day that could not be
    // made, such as one a fund's series does not reach, the world brings its series to itself.
    std::pair<QDate, quint64> m_tried;
    std::optional<quint64> m_writtenGeneration;
    QHash<QString, FundHistory::Summary> m_written;
    mutable std::mutex m_readingsMutex;
    QList<Reading> m_readings;
    int m_readingsGiven = 0;
    std::thread m_thread;
};
