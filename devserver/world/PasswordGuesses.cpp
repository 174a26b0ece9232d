/*
 * Counts wrong tries in one run for each source and one for the holder, and turns each run into a
 * time until which tries must wait. A caller asks wait first and reports to tried only when it
 * gives 0. stored and fromStored carry the runs to JSON text and back.
 */
#include "devserver/world/PasswordGuesses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

qint64 PasswordGuesses::wait(const QString &source, qint64 now) const {
    const qint64 until = std::max(m_all.until, m_sources.value(source).until);
    return std::max<qint64>(0, until - now);
}

void PasswordGuesses::tried(const QString &source, bool right, qint64 now) {
    if (right) {
        m_all = Run();
        m_sources.remove(source);
        return;
    }
    m_all.last = now;
    // Room is made before the insertion, so the new source cannot be the one dropped.
    if (!m_sources.contains(source) && m_sources.size() >= MostSources)
        m_sources.erase(std::min_element(m_sources.cbegin(), m_sources.cend(),
                                         [](const Run &a, const Run &b) { return a.last < b.last; }));
    Run &fromSource = m_sources[source];
    fromSource.last = now;
    // The fifth wrong try in a row earns 60 seconds, the sixth 120, and the tenth reaches the cap
    // of 1800.
    if (++fromSource.wrong >= FromSource)
        fromSource.until = now + waitAfter(fromSource.wrong, FromSource);
    // A source's fifth wrong try still counts for the holder, its sixth does not, so reaching 20
    // takes at least four sources.
    if (fromSource.wrong > FromSource)
        return;
    if (++m_all.wrong >= FromAll)
        m_all.until = now + waitAfter(m_all.wrong, FromAll);
}

qint64 PasswordGuesses::waitAfter(int wrong, int free) {
    // The bound keeps the shift within 64 bits however long the run grows; 60 << 16 is already far
    // past LongestWait.
    const int doublings = std::min(wrong - free, 16);
    return std::min(FirstWait << doublings, LongestWait);
}

namespace {

// fromStored reads these three by position, so their order must stay.
QJsonArray runOf(int wrong, qint64 until, qint64 last) {
    return {wrong, until, last};
}

} // namespace

QString PasswordGuesses::stored() const {
    if (isEmpty())
        return QString();
    QJsonObject sources;
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it)
        sources.insert(it.key(), runOf(it->wrong, it->until, it->last));
    const QJsonObject kept{{QStringLiteral("all"), runOf(m_all.wrong, m_all.until, m_all.last)},
                           {QStringLiteral("sources"), sources}};
    return QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

PasswordGuesses PasswordGuesses::fromStored(const QString &stored) {
    const auto run = [](const QJsonValue &kept) {
        const QJsonArray values = kept.toArray();
        return Run{values.at(0).toInt(), values.at(1).toInteger(), values.at(2).toInteger()};
    };
    const QJsonObject kept = QJsonDocument::fromJson(stored.toUtf8()).object();
    PasswordGuesses guesses;
    guesses.m_all = run(kept.value(QLatin1String("all")));
    const QJsonObject sources = kept.value(QLatin1String("sources")).toObject();
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it)
        guesses.m_sources.insert(it.key(), run(it.value()));
    return guesses;
}
