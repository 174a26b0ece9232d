#pragma once

#include <QByteArray>
#include <QString>

// The credential a signed-in account's requests carry ("userAuthStr"): 128 random bits, of which the world keeps only
// a hash. Its text stays in the memory of the process that issued it, which hands it out at sign-in; a world copied or
// opened again in that process knows it too. Being random and long, it needs no salt or stretching, so the world finds
// the account a sent credential belongs to by its hash.
class DevCredential {
public:
    DevCredential() = default;

    static DevCredential issue();
    // As the world stores it, and back.
    QString stored() const;
    static DevCredential fromStored(const QString &stored);

    bool isEmpty() const { return m_hash.isEmpty(); }
    // Empty for a credential that another process issued.
    QString text() const { return m_text; }

    // The hash of a credential as a request sends it.
    static QByteArray hashOf(const QString &sent);
    // In constant time, so the time a refusal takes says nothing of how much of a guess was right.
    bool matchesHash(const QByteArray &sentHash) const;
    bool matches(const QString &sent) const { return matchesHash(hashOf(sent)); }

private:
    QByteArray m_hash;
    QString m_text;
};
