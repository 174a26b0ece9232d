/*
 * Keeps two flags for the run, check done and alert shown, and decides whether a version is newer
 * and whether an address may be opened. The flags live in this file's memory alone, so a restart
 * clears them just as reset() does.
 */
#include "core/screens/UpdateCheck.h"

#include <QStringList>

const QString UpdateCheck::BuiltInVersion = QStringLiteral("1.3.0");

namespace {

bool done = false;
bool alertShown = false;

// The leading digits of each component; a component without digits counts as 0.
QList<qulonglong> components(const QString &version) {
    QList<qulonglong> numbers;
    for (const QString &part : version.trimmed().split(QLatin1Char('.'))) {
        qsizetype digits = 0;
        // Stopping at 18 digits keeps the number within 64 bits, so the conversion cannot
        // overflow. "3beta" gives 3.
        while (digits < part.size() && digits < 18 && part.at(digits).isDigit())
            ++digits;
        numbers.append(part.left(digits).toULongLong());
    }
    return numbers;
}

} // namespace

bool UpdateCheck::isDone() {
    return done;
}

void UpdateCheck::setDone() {
    done = true;
}

bool UpdateCheck::mayShowAlert() {
    return !alertShown;
}

void UpdateCheck::noteAlertShown() {
    alertShown = true;
}

void UpdateCheck::reset() {
    done = false;
    alertShown = false;
}

bool UpdateCheck::isNewer(const QString &version, const QString &than) {
    const QList<qulonglong> a = components(version);
    const QList<qulonglong> b = components(than);
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        // value() gives 0 past the end of the shorter list, so "1.3" equals "1.3.0". For "1.10"
        // against "1.3.0" the second components decide: 10 > 3.
        const qulonglong x = a.value(i), y = b.value(i);
        if (x != y)
            return x > y;
    }
    return false;
}

bool UpdateCheck::mayOpen(const QUrl &url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
