/*
 * Makes random credentials and checks sent ones by their SHA-256 hashes. issue() files the new
 * text under its hash in a table shared by the whole process, and fromStored() looks it up there,
 * so a credential read back from the world regains its text only where it was issued. One mutex
 * guards the table in both.
 */
#include "devserver/world/DevCredential.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRandomGenerator>

#include <mutex>

namespace {

// Four words of 32 bits give the 128 bits, written as 32 hex digits.
constexpr int RandomWords = 4;

// The texts this process issued, by their hashes. Servers answer on threads of their own.
std::mutex issuedMutex;
QHash<QByteArray, QString> &issued() {
    static QHash<QByteArray, QString> texts;
    return texts;
}

} // namespace

DevCredential DevCredential::issue() {
    quint32 words[RandomWords];
    QRandomGenerator::system()->fillRange(words);
    DevCredential credential;
    credential.m_text = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
    credential.m_hash = hashOf(credential.m_text);
    std::lock_guard lock(issuedMutex);
    issued().insert(credential.m_hash, credential.m_text);
    return credential;
}

QString DevCredential::stored() const {
    return QString::fromLatin1(m_hash.toHex());
}

DevCredential DevCredential::fromStored(const QString &stored) {
    DevCredential credential;
    credential.m_hash = QByteArray::fromHex(stored.toLatin1());
    std::lock_guard lock(issuedMutex);
    // An unknown hash gives a null text; the credential still matches by its hash.
    credential.m_text = issued().value(credential.m_hash);
    return credential;
}

QByteArray DevCredential::hashOf(const QString &sent) {
    return QCryptographicHash::hash(sent.toUtf8(), QCryptographicHash::Sha256);
}

bool DevCredential::matchesHash(const QByteArray &sentHash) const {
    if (isEmpty() || sentHash.size() != m_hash.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < m_hash.size(); ++i)
        difference |= char(m_hash.at(i) ^ sentHash.at(i));
    return difference == 0;
}
