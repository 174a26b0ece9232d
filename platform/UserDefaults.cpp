#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

UserDefaults *UserDefaults::standardUserDefaults()
{
    static UserDefaults defaults;
    return &defaults;
}

UserDefaults::UserDefaults()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    m_settings = std::make_unique<QSettings>(folder + QStringLiteral("/UserDefaults.ini"), QSettings::IniFormat);
}

QVariant UserDefaults::value(const QString &key) const
{
    return m_settings->value(key);
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    synchronize();
}

void UserDefaults::remove(const QString &key)
{
    m_settings->remove(key);
    synchronize();
}

bool UserDefaults::contains(const QString &key) const
{
    return m_settings->contains(key);
}

void UserDefaults::synchronize()
{
    m_settings->sync();
    QFile::setPermissions(m_settings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

QString UserDefaults::fileName() const
{
    return m_settings->fileName();
}
