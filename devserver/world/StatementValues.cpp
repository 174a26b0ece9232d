/*
 * Turns a list of Qt values into the parameters of a prepared SQLite statement, in the order of
 * its placeholders. Each value's runtime type picks one of four SQLite bindings: integer, double,
 * null or UTF-8 text.
 */
#include "devserver/world/StatementValues.h"

#include <sqlite3.h>

// The statement has to be prepared, and ready to take bindings, before this is called. The results
// of the bind calls are not passed on.
void StatementValues::bind(sqlite3_stmt *statement, const QVariantList &values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            // SQLite numbers parameters from 1 while the list starts at 0, so values.at(0) goes to
            // parameter 1. Booleans are stored as 0 or 1.
            sqlite3_bind_int64(statement, i + 1, value.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(statement, i + 1, value.toDouble());
            break;
        default:
            // A variant without a value becomes SQL NULL, but a null one typed as a string goes on
            // to the text branch and is bound as empty text, which a NOT NULL column accepts.
            if (value.isNull() && value.typeId() != QMetaType::QString) {
                sqlite3_bind_null(statement, i + 1);
            } else {
                const QByteArray text = value.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns; `text` is
                // destroyed at the end of this block, long before the statement is stepped. The
                // length is in bytes of UTF-8, not in characters.
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
    }
}
