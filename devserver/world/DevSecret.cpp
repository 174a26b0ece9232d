/*
 * Keeps a secret as a random salt and a salted, repeated SHA-256 digest instead of its text, and
 * carries the two through storage as hexadecimal joined by '$'.
 */
#include "devserver/world/DevSecret.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

namespace {

// stored() does not record this count, so changing it makes secrets already stored stop matching.
constexpr int Rounds = 4096;

} // namespace

DevSecret::DevSecret(const QString &text) {
    *this = text;
}

DevSecret &DevSecret::operator=(const QString &text) {
    m_salt.clear();
    m_hash.clear();
    if (text.isEmpty())
        return *this;
    m_salt.resize(16);
    // fillRange() counts 32-bit words: 16 bytes are 4 of them.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(m_salt.data()), m_salt.size() / 4);
    m_hash = hash(m_salt, text);
    return *this;
}

bool DevSecret::matches(const QString &typed) const {
    return !isEmpty() && hash(m_salt, typed) == m_hash;
}

QString DevSecret::stored() const {
    return isEmpty() ? QString() : QString::fromLatin1(m_salt.toHex() + '$' + m_hash.toHex());
}

DevSecret DevSecret::fromStored(const QString &stored) {
    DevSecret secret;
    const QList<QByteArray> parts = stored.toLatin1().split('$');
    // Text without exactly one '$' leaves the secret empty, and an empty secret matches nothing.
    if (parts.size() == 2) {
        secret.m_salt = QByteArray::fromHex(parts.at(0));
        secret.m_hash = QByteArray::fromHex(parts.at(1));
    }
    return secret;
}

QByteArray DevSecret::hash(const QByteArray &salt, const QString &text) {
    QByteArray digest = salt + text.toUtf8();
    for (int round = 0; round < Rounds; ++round)
        digest = QCryptographicHash::hash(QByteArray(salt + digest), QCryptographicHash::Sha256);
    return digest;
}
