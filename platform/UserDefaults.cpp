#include "platform/UserDefaults.h"

#include "platform/AppFolders.h"

UserDefaults *UserDefaults::standardUserDefaults() {
    static UserDefaults defaults;
    return &defaults;
}

UserDefaults::UserDefaults() {
    // Created owner-only before the first write; later writes replace it with the same rights.
    const QString path = AppFolders::data() + QStringLiteral("/UserDefaults.ini");
    AppFolders::ensurePrivateFile(path);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant UserDefaults::value(const QString &key) const {
    return m_settings->value(key);
}

void UserDefaults::setValue(const QString &key, const QVariant &value) {
    m_settings->setValue(key, value);
    synchronize();
}

void UserDefaults::remove(const QString &key) {
    m_settings->remove(key);
    synchronize();
}

bool UserDefaults::contains(const QString &key) const {
    return m_settings->contains(key);
}

void UserDefaults::synchronize() {
    // Writing makes a lock file beside the settings.
    const AppFolders::OwnerOnlyScope ownerOnly;
    m_settings->sync();
}

QString UserDefaults::fileName() const {
    return m_settings->fileName();
}
