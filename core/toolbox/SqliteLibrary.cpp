/*
 * Finds the SQLite functions at run time and hands them out as one shared set of pointers,
 * complete or empty.
 */
#include "core/toolbox/SqliteLibrary.h"

#include <QLibrary>

namespace {

// The pointer takes the type of the field it fills and nothing checks it against the library, so
// each field must be declared with the C function's exact signature.
template <typename Function> bool resolve(QLibrary &library, const char *name, Function &function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

SqliteLibrary load() {
    QLibrary library(QStringLiteral("sqlite3"), 0);
    SqliteLibrary sqlite;
    // The chain stops at the first missing function.
    const bool complete =
        resolve(library, "sqlite3_open", sqlite.open) && resolve(library, "sqlite3_close", sqlite.close) &&
        resolve(library, "sqlite3_exec", sqlite.exec) &&
        resolve(library, "sqlite3_busy_timeout", sqlite.busy_timeout) &&
        resolve(library, "sqlite3_prepare_v2", sqlite.prepare_v2) &&
        resolve(library, "sqlite3_finalize", sqlite.finalize) &&
        resolve(library, "sqlite3_bind_parameter_count", sqlite.bind_parameter_count) &&
        resolve(library, "sqlite3_bind_text", sqlite.bind_text) && resolve(library, "sqlite3_step", sqlite.step) &&
        resolve(library, "sqlite3_reset", sqlite.reset) &&
        resolve(library, "sqlite3_column_count", sqlite.column_count) &&
        resolve(library, "sqlite3_column_name", sqlite.column_name) &&
        resolve(library, "sqlite3_column_text", sqlite.column_text) &&
        resolve(library, "sqlite3_column_bytes", sqlite.column_bytes);
    if (!complete) {
        qWarning("The local store is unavailable: %s", qPrintable(library.errorString()));
        // Drops the pointers already found, so no caller gets a half-filled set.
        return {};
    }
    return sqlite;
}

} // namespace

// The first call loads, and its outcome stays: a failed load is not tried again.
const SqliteLibrary &SqliteLibrary::shared() {
    // The library stays loaded for the rest of the run.
    static const SqliteLibrary sqlite = load();
    return sqlite;
}
