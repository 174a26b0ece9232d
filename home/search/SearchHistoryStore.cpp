/*
 * Reads and writes the history entries under one type name in the local database and keeps no
 * copy, so a caller holding a list must call list again after a change.
 */
#include "home/search/SearchHistoryStore.h"

#include "core/toolbox/Utils.h"
#include "platform/Clock.h"

namespace {
const QString Type = QStringLiteral("SearchHistInfo");
constexpr int ActionTextLength = 8;
} // namespace

QList<SearchHistInfo> SearchHistoryStore::list() {
    QList<SearchHistInfo> entries;
    // The always-true condition 1 keeps every row and lets the order clause follow it.
    for (const QVariant &entry : Utils::objectsInSqliteDBWihtType(Type, QStringLiteral("1 order by timeStamp desc")))
        entries.append(entry.value<SearchHistInfo>());
    return entries;
}

bool SearchHistoryStore::save(const QString &text) {
    SearchHistInfo entry;
    entry.histText = text;
    // Seconds with six decimals: 1500 ms is stored as 1.500000.
    entry.timeStamp = QString::asprintf("%f", Clock::shared()->msecsSinceEpoch() / 1000.0);
    return Utils::addObjects({QVariant::fromValue(entry)}, Type, {QStringLiteral("histText")});
}

void SearchHistoryStore::remove(const QString &text) {
    // The text is bound, never written into the statement.
    Utils::deleteObjectsWithType(Type, QStringLiteral("histText = ?"), {text});
}

void SearchHistoryStore::clear() {
    Utils::deleteObjectsWithType(Type);
}

QString SearchHistoryStore::actionText(const QString &text) {
    // A text of exactly eight characters passes whole; one of ten loses its last two.
    return text.size() > ActionTextLength ? text.left(ActionTextLength) : text;
}
