#pragma once

#include <QVariantList>

struct sqlite3_stmt;

// How the world's values cross into a statement: every value bound to its `?` by its type.
namespace StatementValues {

void bind(sqlite3_stmt *statement, const QVariantList &values);

} // namespace StatementValues
