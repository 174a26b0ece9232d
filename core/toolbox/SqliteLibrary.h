#pragma once

#include <sqlite3.h>

// The SQLite functions the local store uses, from the library loaded the first time the store is opened rather
// than with the program: the first screen never needs it, and loading it before main cost every start-up.
struct SqliteLibrary {
    // The loaded library; its functions are null when it cannot be loaded, and the store then stays closed.
    static const SqliteLibrary &shared();
    bool isLoaded() const { return open != nullptr; }

    decltype(&sqlite3_open) open = nullptr;
    decltype(&sqlite3_close) close = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_bind_parameter_count) bind_parameter_count = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_column_count) column_count = nullptr;
    decltype(&sqlite3_column_name) column_name = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
    decltype(&sqlite3_column_bytes) column_bytes = nullptr;
};
