#pragma once

#include "devserver/app/DevServer.h"
#include "tests/support/WorldSession.h"

#include <QJsonObject>
#include <QString>

// Replies of the development world on a fixed clock, held key by key against the ones recorded in a file, each under
// the name of its row in a test's data table, as the world's first account asks them: whoever moves how the world or
// the routes make them sees the first key whose value changed.
class RecordedReplies {
public:
    using Params = WorldSession::Params;

    // Monday 14 December 2026, 10:00 in Shanghai.
    static constexpr qint64 Now = 1797213600;

    explicit RecordedReplies(const QString &file)
        : m_file(file) {}

    // Reads the recorded replies; false when the file holds none.
    bool load();

    // The data table's columns, and a row of it: `path` asked with `params`.
    static void addColumns();
    static void addRow(const char *name, const char *path, const Params &params);

    // Where the reply of the current row first differs from the one recorded under its name; empty when it does not.
    QString firstDifference();

private:
    QString m_file;
    DevServer m_server{QStringLiteral(":/fixtures"), QString(), Now};
    QJsonObject m_expected;
};
