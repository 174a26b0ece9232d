/*
 * Keeps small values in two places: settings go through UserDefaults under keys the caller
 * chooses, while a fixed set of values lives in an in-memory hash until the process ends. The
 * named getters and setters reach that hash through keep and kept, and keptValueNames, keptValue
 * and forgetKeptValue reach the same entries by name.
 */
#include "core/toolbox/Utils.h"

#include "platform/UserDefaults.h"

#include <QHash>
#include <QUuid>

#include <iterator>

namespace {

// Every value kept for the run; each has its name below, by which it is listed and forgotten.
enum class Kept { FeedContent, Title, Content, SoftVersion, ComeLogin, WebBasePath, Systime, Count };
// Indexed by Kept, so the names must stand in the enum's order.
constexpr const char *KeptNames[] = {"feedContent", "title",       "content", "softVersion",
                                     "comeLogin",   "webBasePath", "systime"};
// Catches a value added without a name, or the reverse, but not two names in swapped places:
// Systime is 6, so Count is 7 and seven names are needed.
static_assert(std::size(KeptNames) == std::size_t(Kept::Count));

QString nameOf(Kept value) {
    // Count is a size and not a value; passing it would read past the end of the table.
    return QString::fromLatin1(KeptNames[int(value)]);
}

// Created on first use, so it is ready even for calls made during static initialisation. It has no
// lock, so callers must not use it from several threads at once.
QHash<QString, QVariant> &memory() {
    static QHash<QString, QVariant> values;
    return values;
}

void keep(Kept value, const QVariant &content) {
    memory().insert(nameOf(value), content);
}

QVariant kept(Kept value) {
    // A value not yet kept comes back as an invalid variant, which the text getters turn into an
    // empty string.
    return memory().value(nameOf(value));
}

} // namespace

void Utils::setString(const QString &value, const QString &key) {
    UserDefaults::standardUserDefaults()->setValue(key, value);
}

QString Utils::getStringForKey(const QString &key) {
    return UserDefaults::standardUserDefaults()->value(key).toString();
}

void Utils::setBool(bool value, const QString &key) {
    // Stored as the number 1 or 0, which toBool reads back as true or false.
    UserDefaults::standardUserDefaults()->setValue(key, value ? 1 : 0);
}

bool Utils::getBoolForKey(const QString &key) {
    return UserDefaults::standardUserDefaults()->value(key).toBool();
}

void Utils::setNSData(const QByteArray &data, const QString &key) {
    UserDefaults::standardUserDefaults()->setValue(key, data);
}

QByteArray Utils::getNSDataForKey(const QString &key) {
    return UserDefaults::standardUserDefaults()->value(key).toByteArray();
}

void Utils::saveFeedContent(const QString &text) {
    keep(Kept::FeedContent, text);
}
QString Utils::dynamicFeedContent() {
    return kept(Kept::FeedContent).toString();
}
void Utils::saveTitle(const QString &title) {
    keep(Kept::Title, title);
}
QString Utils::dynamicTitle() {
    return kept(Kept::Title).toString();
}
void Utils::saveContent(const QString &content) {
    keep(Kept::Content, content);
}
QString Utils::dynamicContent() {
    return kept(Kept::Content).toString();
}
void Utils::setSoftVersion(const QString &version) {
    keep(Kept::SoftVersion, version);
}
QString Utils::softVersion() {
    return kept(Kept::SoftVersion).toString();
}
void Utils::setComeLogin(const QString &marker) {
    keep(Kept::ComeLogin, marker);
}
QString Utils::getComeLogin() {
    return kept(Kept::ComeLogin).toString();
}
void Utils::setWebBasePath(const QString &path) {
    keep(Kept::WebBasePath, path);
}
QString Utils::webBasePath() {
    return kept(Kept::WebBasePath).toString();
}

// Lists all the names, whether or not a value is currently kept under them.
QStringList Utils::keptValueNames() {
    QStringList names;
    for (const char *name : KeptNames)
        names.append(QString::fromLatin1(name));
    return names;
}

QVariant Utils::keptValue(const QString &name) {
    return memory().value(name);
}

// Afterwards the getter answers as it did before the value was first set; an unknown name changes
// nothing.
void Utils::forgetKeptValue(const QString &name) {
    memory().remove(name);
}

// Random and new at each call, and not stored: a caller that needs a lasting identifier must save
// it.
QString Utils::getUUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void Utils::setSystime(const QVariant &systime) {
    keep(Kept::Systime, systime);
}

// Returned with the type it was set with; no conversion to a number takes place.
QVariant Utils::systemtimeInt() {
    return kept(Kept::Systime);
}
