#pragma once

#include <QJsonValue>
#include <QString>

// Where one JSON value departs from another, for tests that pin a reply key by key.
namespace JsonDifference {

// Where `actual` first differs from `expected`, as a path of keys and indexes after `at`; empty when it does not.
QString first(const QJsonValue &expected, const QJsonValue &actual, const QString &at);

} // namespace JsonDifference
