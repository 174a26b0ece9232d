#pragma once

#include <QByteArray>
#include <QString>

// A password as the development server keeps it: a salted, stretched hash, never the text itself, so the world file
// holds no password a reader could take. It compares with typed text and is set from it.
class DevSecret {
public:
    DevSecret() = default;
    // An empty text is no password at all.
    // Implicit, as the password strings it stands in for were set.
    DevSecret(const QString &text);
    DevSecret &operator=(const QString &text);

    bool isEmpty() const { return m_hash.isEmpty(); }
    bool matches(const QString &typed) const;

    // The salt and hash as the world stores them, and back.
    QString stored() const;
    static DevSecret fromStored(const QString &stored);

    friend bool operator==(const DevSecret &secret, const QString &typed) { return secret.matches(typed); }
    friend bool operator==(const QString &typed, const DevSecret &secret) { return secret.matches(typed); }
    friend bool operator!=(const DevSecret &secret, const QString &typed) { return !secret.matches(typed); }
    friend bool operator!=(const QString &typed, const DevSecret &secret) { return !secret.matches(typed); }

private:
    static QByteArray hash(const QByteArray &salt, const QString &text);

    QByteArray m_salt;
    QByteArray m_hash;
};
