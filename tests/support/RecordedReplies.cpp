/*
 * Compares the server's live replies with those recorded in a JSON file, one test row per reply.
 * load() comes first, then addColumns() and addRow() in the test's data function, and
 * firstDifference() in the test itself. A row's name is also the key of its recorded reply.
 */
#include "tests/support/RecordedReplies.h"

#include "tests/support/JsonDifference.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

bool RecordedReplies::load() {
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_expected = QJsonDocument::fromJson(file.readAll()).object();
    // A file that is not a JSON object parses to an empty one, so it fails here too.
    return !m_expected.isEmpty();
}

void RecordedReplies::addColumns() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<Params>("params");
}

void RecordedReplies::addRow(const char *name, const char *path, const Params &params) {
    QTest::newRow(name) << QString::fromLatin1(path) << params;
}

QString RecordedReplies::firstDifference() {
    QFETCH(QString, path);
    QFETCH(Params, params);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QJsonValue expected = m_expected.value(name);
    if (!expected.isObject())
        return QStringLiteral("no reply is recorded for %1").arg(name);
    const WorldSession me = WorldSession::signIn(m_server);
    return JsonDifference::first(expected, me.reply(QStringLiteral("GET"), path, params), path);
}
