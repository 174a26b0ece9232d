#pragma once

#include "devserver/world/DayAhead.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/WorldSeries.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// What is read off the world's series as a day ended, each reading kept under its key while the series
// (DevWorld::seriesGeneration()) and the day stand: whichever page asks first reads it and every other page is handed
// the same one, so what a page makes of it may be kept as long as it comes back. Only what was found is kept, so a
// key without a reading holds nothing here. Safe to use from any thread.
template <typename Reading> class SeriesReadings {
public:
    using Read = std::function<std::optional<Reading>(const WorldSeries &series)>;

    explicit SeriesReadings(const DevWorld &world)
        : m_world(world) {}

    // The reading under `key` as `day` ended, which `read` makes when none is kept; none when it finds nothing.
    std::shared_ptr<const Reading> of(const QString &key, const QDate &day, const Read &read) {
        const quint64 generation = m_world.seriesGeneration();
        std::shared_ptr<const WorldSeries> series;
        {
            std::lock_guard lock(m_mutex);
            if (generation != m_generation || day != m_day) {
                m_generation = generation;
                m_day = day;
                m_read.clear();
                // Made ahead for the state and day that came, the state being the day made written: taken up whole.
                // Made for a state passed, they are dropped.
                if (m_ahead && m_ahead->series->generation == generation && m_ahead->day == day &&
                    m_world.dayAhead().wrote(generation)) {
                    m_read = std::move(m_ahead->read);
                    m_series = m_ahead->series;
                    m_ahead.reset();
                } else if (m_ahead && m_ahead->series->generation < generation) {
                    m_ahead.reset();
                }
            }
            if (const auto found = m_read.constFind(key); found != m_read.cend())
                return *found;
            if (m_series && m_series->generation == generation)
                series = m_series;
        }
        // Read without holding the readings: a route inside the world's transaction holds the world while it asks.
        if (!series)
            series = std::make_shared<const WorldSeries>(m_world, generation);
        std::optional<Reading> made = read(*series);
        if (!made)
            return nullptr;
        auto reading = std::make_shared<const Reading>(std::move(*made));
        std::lock_guard lock(m_mutex);
        // Another day or state of the series may have come meanwhile: what was read is for the one it was read in.
        if (generation == m_generation && day == m_day) {
            m_read.insert(key, reading);
            m_series = series;
        }
        return reading;
    }

    // Readings made ahead by `read` for `keys` on `series`, the state the day made ahead leads to (DayAhead), as `day`
    // ended: kept until that state comes with that day, which then has them, or a later state does, which drops them.
    // A key without a reading is read as it is asked for.
    void makeAhead(const std::shared_ptr<const WorldSeries> &series, const QDate &day, const QStringList &keys,
                   const std::function<std::optional<Reading>(const QString &key, const WorldSeries &series)> &read) {
        Ahead ahead{series, day, {}};
        for (const QString &key : keys) {
            if (std::optional<Reading> made = read(key, *series))
                ahead.read.insert(key, std::make_shared<const Reading>(std::move(*made)));
        }
        std::lock_guard lock(m_mutex);
        m_ahead = std::move(ahead);
    }

private:
    struct Ahead {
        std::shared_ptr<const WorldSeries> series;
        QDate day;
        QHash<QString, std::shared_ptr<const Reading>> read;
    };

    const DevWorld &m_world;
    std::mutex m_mutex;
    quint64 m_generation = 0;
    QDate m_day;
    std::shared_ptr<const WorldSeries> m_series;
    QHash<QString, std::shared_ptr<const Reading>> m_read;
    std::optional<Ahead> m_ahead;
};
