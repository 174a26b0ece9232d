/*
 * Walks two JSON values side by side and stops at the first place they part, which it reports as a
 * path with both values. Types are compared before contents, so the object and array branches can
 * convert both sides. Each level extends the path it was given, and an empty string from a nested
 * call means that branch matches.
 */
#include "tests/support/JsonDifference.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// QJsonDocument holds only an array or object at its top, so the value is wrapped: the number 3
// prints as [3].
QString text(const QJsonValue &value) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

} // namespace

QString JsonDifference::first(const QJsonValue &expected, const QJsonValue &actual, const QString &at) {
    if (expected.type() != actual.type())
        return QStringLiteral("%1: %2 in place of %3").arg(at, text(actual), text(expected));
    if (expected.isObject()) {
        const QJsonObject want = expected.toObject();
        const QJsonObject got = actual.toObject();
        // QJsonObject keeps its keys sorted, so the order they were written in makes no
        // difference.
        if (want.keys() != got.keys())
            return QStringLiteral("%1: keys %2 in place of %3").arg(at, got.keys().join(u','), want.keys().join(u','));
        for (auto it = want.begin(); it != want.end(); ++it) {
            const QString found = first(it.value(), got.value(it.key()), at + u'.' + it.key());
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    if (expected.isArray()) {
        const QJsonArray want = expected.toArray();
        const QJsonArray got = actual.toArray();
        if (want.size() != got.size())
            return QStringLiteral("%1: %2 items in place of %3").arg(at).arg(got.size()).arg(want.size());
        for (qsizetype i = 0; i < want.size(); ++i) {
            // With `at` as "r", [1,2] against [1,3] gives "r[1]: [3] in place of [2]".
            const QString found = first(want.at(i), got.at(i), QStringLiteral("%1[%2]").arg(at).arg(i));
            if (!found.isEmpty())
                return found;
        }
        return {};
    }
    return expected == actual ? QString()
                              : QStringLiteral("%1: %2 in place of %3").arg(at, text(actual), text(expected));
}
