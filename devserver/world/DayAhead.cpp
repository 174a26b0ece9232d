/*
 * Runs a thread that computes the next priced day of every fund and index before it is due and
 * keeps it in memory until the world has it written. The thread waits until the day is near, makes
 * it together with the readings that depend on it, and only then publishes it; writing succeeds
 * only while the start day and series generation still match. One mutex keeps makers apart and is
 * taken before the one that guards the result, which in turn comes before the one for the
 * readings. The long making holds only the first.
 */
#include "devserver/world/DayAhead.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

#include <QJsonObject>

#include <algorithm>
#include <chrono>

namespace {

constexpr qint64 Day = 24 * 3600;

} // namespace

// The thread is the last member declared, so all the others are ready when run() starts using
// them. The world must outlive this object.
DayAhead::DayAhead(DevWorld &world)
    : m_world(world)
    , m_thread([this] { run(); }) {}

DayAhead::~DayAhead() {
    {
        // Locked although the flag is atomic: set between the thread's check and its sleep, it
        // would be missed, and the join could wait for as long as a day.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_woken.notify_all();
    m_thread.join();
}

void DayAhead::wake() {
    {
        std::lock_guard lock(m_mutex);
        m_wake = true;
    }
    m_woken.notify_all();
}

bool DayAhead::isMade() const {
    // The world is asked before the mutex is taken, which keeps to the order of write(): the
    // world's lock first, then this one.
    const QDate from = m_world.pricedThrough();
    const quint64 generation = m_world.seriesGeneration();
    std::lock_guard lock(m_mutex);
    return m_made && m_made->from == from && m_made->generation == generation;
}

bool DayAhead::write(const QDate &from, const QDate &to, quint64 generation, quint64 next) {
    std::lock_guard lock(m_mutex);
    // The day made must start where the series ends and lead to the very next trading day. With no
    // holiday between, one made from Friday is written for Monday but refused when the clock has
    // gone on to Tuesday.
    if (!m_made || m_made->from != from || m_made->generation != generation || TradingCalendar::next(from) != to)
        return false;
    FundSeries::write(m_world, m_made->days);
    IndexSeries::write(m_world, m_made->closes);
    m_written.clear();
    for (const FundSeries::NextDay &day : std::as_const(m_made->days))
        m_written.insert(day.code, day.summary);
    m_writtenGeneration = next;
    // The day is used up, so a second call with the same arguments returns false.
    m_made.reset();
    return true;
}

QHash<QString, FundHistory::Summary> DayAhead::summaries(quint64 generation) const {
    std::lock_guard lock(m_mutex);
    // Before the first writing the stored generation is empty and equals no number, not even 0.
    return generation == m_writtenGeneration ? m_written : QHash<QString, FundHistory::Summary>();
}

bool DayAhead::wrote(quint64 generation) const {
    std::lock_guard lock(m_mutex);
    return generation == m_writtenGeneration;
}

void DayAhead::alsoMake(std::weak_ptr<const void> owner, Readings make) {
    {
        std::lock_guard lock(m_readingsMutex);
        m_readings.removeIf([](const Reading &reading) { return reading.owner.expired(); });
        // Numbers only go up and are not list positions, so dropping expired readings does not
        // change which ones count as made.
        m_readings.append({++m_readingsGiven, std::move(owner), std::move(make)});
    }
    wake();
}

std::shared_ptr<const WorldSeries> DayAhead::seriesAfter(const Made &made, quint64 generation) const {
    QHash<QString, FundPrices::Day> coming;
    for (const FundSeries::NextDay &day : made.days)
        coming.insert(day.code, {day.day, day.net, day.yield});
    qint64 indexClose = 0;
    for (const IndexSeries::Close &close : made.closes) {
        if (close.code == IndexSeries::Csi300)
            indexClose = close.close;
    }
    // The series is built for generation + 1, the state expected after the writing; the index
    // close stays 0 when no Csi300 close was made.
    return std::make_shared<const WorldSeries>(m_world, generation + 1, std::move(coming),
                                               TradingCalendar::next(made.from), indexClose);
}

int DayAhead::makeReadings(const std::shared_ptr<const WorldSeries> &series, const QDate &day, int after) {
    // The readings are copied so that they run without the lock; one that called alsoMake() would
    // otherwise block on a mutex its own thread holds.
    QList<Reading> readings;
    int last = after;
    {
        std::lock_guard lock(m_readingsMutex);
        for (const Reading &reading : std::as_const(m_readings)) {
            if (reading.number > after)
                readings.append(reading);
        }
        // Read under the same lock as the list: with after at 2 and five given, readings 3 to 5
        // are made and 5 is returned. One given later gets number 6 and is left to
        // makeLateReadings().
        last = m_readingsGiven;
    }
    for (const Reading &reading : std::as_const(readings)) {
        // Held while it reads, so that the routes let go of it only after.
        if (const std::shared_ptr<const void> held = reading.owner.lock(); held && !m_stopping)
            reading.make(series, day);
    }
    return last;
}

void DayAhead::makeLateReadings() {
    std::lock_guard making(m_making);
    std::shared_ptr<const WorldSeries> series;
    QDate day;
    int after = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_made)
            return;
        std::lock_guard readings(m_readingsMutex);
        if (m_made->readingsMade >= m_readingsGiven)
            return;
        series = m_made->series;
        day = TradingCalendar::next(m_made->from);
        after = m_made->readingsMade;
    }
    const int made = makeReadings(series, day, after);
    std::lock_guard lock(m_mutex);
    // The day may have been written meanwhile, which clears it. The count moves only on the day
    // whose series these readings used.
    if (m_made && m_made->series == series)
        m_made->readingsMade = made;
}

void DayAhead::makeOnce(const QDate &from, quint64 generation) {
    // A second caller waits here while the first makes the day, then finds it tried and returns.
    std::lock_guard making(m_making);
    {
        std::lock_guard lock(m_mutex);
        if (m_tried == std::pair(from, generation))
            return;
    }
    std::optional<Made> made = make(from, generation);
    if (made) {
        made->series = seriesAfter(*made, generation);
        // Starting from 0 takes in every reading given so far, before the day is published below.
        made->readingsMade = makeReadings(made->series, TradingCalendar::next(from), 0);
    }
    std::lock_guard lock(m_mutex);
    // Recorded for a failed try too, or the thread would attempt the same day over and over. A
    // failure also clears any day made earlier.
    m_tried = {from, generation};
    m_made = std::move(made);
}

void DayAhead::makeDue() {
    const QDate from = m_world.pricedThrough();
    // Holds only when the series is exactly one trading day behind; a longer gap is not made here.
    if (from.isValid() && TradingCalendar::next(from) == TradingCalendar::lastPricedDay(m_world.now()))
        makeOnce(from, m_world.seriesGeneration());
    makeLateReadings();
}

void DayAhead::run() {
    // What is made here is no request's cost.
    DevWorld::leaveReadsUncounted();
    for (;;) {
        makeLateReadings();
        const QDate from = m_world.pricedThrough();
        const quint64 generation = m_world.seriesGeneration();
        // Seconds until the making may begin, which is Lead, 600 seconds, before the start of the
        // calendar day after the next trading day. With 900 seconds left to that start, early is
        // 300; zero or less means make it now.
        const qint64 early =
            from.isValid() ? TradingCalendar::startOf(TradingCalendar::next(from).addDays(1)) - Lead - m_world.now()
                           : 0;
        {
            std::unique_lock lock(m_mutex);
            if (m_stopping)
                return;
            const bool tried = m_tried == std::pair(from, generation);
            if (tried || !from.isValid() || early > 0) {
                // Looked at again when the day comes near by the system's clock; a clock the world keeps moves only
                // when it is set, which wakes the thread.
                const qint64 seconds = tried || !from.isValid() ? Day : std::clamp<qint64>(early, 1, Day);
                // The condition is checked before sleeping, so a wake that came since the world
                // was read above ends the wait at once.
                m_woken.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stopping || m_wake; });
                m_wake = false;
                continue;
            }
            // No wake is lost by clearing it here, as the loop reads the world afresh after the
            // making.
            m_wake = false;
        }
        makeOnce(from, generation);
    }
}

std::optional<DayAhead::Made> DayAhead::make(const QDate &from, quint64 generation) const {
    std::optional<QList<IndexSeries::Close>> closes = IndexSeries::nextCloses(m_world, from);
    if (!closes)
        return std::nullopt;
    Made made{from, generation, {}, std::move(*closes), nullptr, 0};
    for (const QJsonObject &fund : m_world.rows("SELECT code FROM funds ORDER BY seq")) {
        // Checked before each fund, so that stopping does not wait for the days of all the
        // remaining funds.
        if (m_stopping)
            return std::nullopt;
        std::optional<FundSeries::NextDay> day =
            FundSeries::nextDay(m_world, fund.value(QLatin1String("code")).toString(), from);
        // One fund without a next day gives up the whole day, so a partial one is never kept.
        if (!day)
            return std::nullopt;
        made.days.append(std::move(*day));
    }
    return made;
}
