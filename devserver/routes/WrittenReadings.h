#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

// What a route writes of the readings the world hands out shared (SeriesReadings), each written once under its key
// and kept while the world hands out that reading: a reply of a long curve then costs what sending it costs. Safe to
// use from any thread.
template <typename Reading> class WrittenReadings {
public:
    using Write = std::function<QJsonObject(const Reading &reading)>;

    // `reading` as `write` writes it, written only when it is not the reading last written under `key`.
    QJsonObject of(const QString &key, const std::shared_ptr<const Reading> &reading, const Write &write) {
        std::lock_guard lock(m_mutex);
        auto kept = m_written.find(key);
        if (kept == m_written.end() || kept->first != reading)
            kept = m_written.insert(key, {reading, write(*reading)});
        return kept->second;
    }

private:
    std::mutex m_mutex;
    QHash<QString, std::pair<std::shared_ptr<const Reading>, QJsonObject>> m_written;
};
