#pragma once

#include <QSettings>
#include <QVariant>

#include <memory>

// The app's persistent key-value settings: one INI file in the app's data folder, readable by the user alone
// because it holds the session archive.
class UserDefaults {
public:
    static UserDefaults *standardUserDefaults();

    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    bool contains(const QString &key) const;
    void synchronize();

    QString fileName() const;

private:
    UserDefaults();
    std::unique_ptr<QSettings> m_settings;
};
