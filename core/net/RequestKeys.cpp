/*
 * Gives each user action a random key that stays the same while the action is resent unchanged.
 * Actions are recognised by a keyed digest of their path, fields and files, so m_kept holds no
 * field values. A key lasts until settle(), a different action by the same owner, or the session's
 * end.
 */
#include "core/net/RequestKeys.h"

#include "core/net/ChangeNotice.h"
#include "core/net/NetTask.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>

const QString RequestKeys::Field = QStringLiteral("requestKey");

namespace {

template <int Words> QByteArray randomWords() {
    std::array<quint32, Words> words;
    QRandomGenerator::system()->fillRange(words.data(), Words);
    return QByteArray(reinterpret_cast<const char *>(words.data()), qsizetype(sizeof words));
}

} // namespace

RequestKeys *RequestKeys::shared() {
    static RequestKeys keys;
    return &keys;
}

RequestKeys::RequestKeys()
    : m_secret(randomWords<8>()) {
    // Nothing of a user's actions outlives their session.
    QObject::connect(ChangeNotice::shared(), &ChangeNotice::sessionEnded, [this] { m_kept.clear(); });
}

QString RequestKeys::keyFor(const NetTask &task) {
    const QByteArray sent = digest(task);
    QObject *owner = task.parent();
    // An owner has one pending action: amount 100 gets a key and a retry gets it again, but
    // sending 200 drops it, and 100 after that gets a new one.
    if (owner)
        m_kept.removeIf([&](QHash<QByteArray, Kept>::iterator it) { return it->owner == owner && it.key() != sent; });
    Kept &kept = m_kept[sent];
    // 128 random bits.
    if (kept.key.isEmpty())
        kept.key = QString::fromLatin1(randomWords<4>().toHex());
    kept.owner = owner;
    return kept.key;
}

void RequestKeys::settle(const QString &key) {
    if (!key.isEmpty())
        m_kept.removeIf([&key](QHash<QByteArray, Kept>::iterator it) { return it->key == key; });
}

QByteArray RequestKeys::digest(const NetTask &task) const {
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, m_secret);
    const auto add = [&code](const QString &text) {
        code.addData(text.toUtf8());
        // The zero byte ends each text, so "ab", "c" and "a", "bc" give different digests.
        code.addData("\0", 1);
    };
    add(task.ident);
    for (auto it = task.params.cbegin(); it != task.params.cend(); ++it) {
        // The key is put into the params after it is made, so counting it would make a resent task
        // look like a new action.
        if (it.key() != Field) {
            add(it.key());
            add(it.value().toString());
        }
    }
    add(task.keyForFile);
    for (const QString &file : task.filepaths)
        add(file);
    return code.result();
}
