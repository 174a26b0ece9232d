#include "core/toolbox/Utils.h"

#include "platform/UserDefaults.h"

#include <QUuid>

namespace {

struct MemoryValues {
    QString feedContent;
    QString title;
    QString content;
    QString softVersion;
    QString comeLogin;
    QString webBasePath;
    QVariant systime;
};

MemoryValues &memory() {
    static MemoryValues values;
    return values;
}

} // namespace

void Utils::setString(const QString &value, const QString &key) {
    UserDefaults::standardUserDefaults()->setValue(key, value);
}

QString Utils::getStringForKey(const QString &key) {
    return UserDefaults::standardUserDefaults()->value(key).toString();
}

void Utils::setBool(bool value, const QString &key) {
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
    memory().feedContent = text;
}
QString Utils::dynamicFeedContent() {
    return memory().feedContent;
}
void Utils::saveTitle(const QString &title) {
    memory().title = title;
}
QString Utils::dynamicTitle() {
    return memory().title;
}
void Utils::saveContent(const QString &content) {
    memory().content = content;
}
QString Utils::dynamicContent() {
    return memory().content;
}
void Utils::setSoftVersion(const QString &version) {
    memory().softVersion = version;
}
QString Utils::softVersion() {
    return memory().softVersion;
}
void Utils::setComeLogin(const QString &marker) {
    memory().comeLogin = marker;
}
QString Utils::getComeLogin() {
    return memory().comeLogin;
}
void Utils::setWebBasePath(const QString &path) {
    memory().webBasePath = path;
}
QString Utils::webBasePath() {
    return memory().webBasePath;
}

QString Utils::getUUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void Utils::setSystime(const QVariant &systime) {
    memory().systime = systime;
}

QVariant Utils::systemtimeInt() {
    return memory().systime;
}
