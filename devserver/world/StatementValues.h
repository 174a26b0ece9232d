#pragma once

#include <QJsonValue>
#include <QVariantList>

struct sqlite3_stmt;

// How the world's values cross into a statement and its columns come back: every value bound to its `?` by its type,
// every column read as the JSON value the routes write.
namespace StatementValues {

void bind(sqlite3_stmt *statement, const QVariantList &values);
QJsonValue column(sqlite3_stmt *statement, int index);

} // namespace StatementValues
