/*
 * Issues and checks sign-in tokens without storing them: a token is the hex of a random nonce
 * followed by an HMAC-SHA256 over that nonce and the openId. authorise() builds it; issued()
 * splits it at NonceSize and signs again to compare, so both must keep to the same layout.
 */
#include "devserver/world/DevWeChat.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

constexpr int NonceSize = 16;

QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

QByteArray signature(const QByteArray &nonce, const QString &openId) {
    static const QByteArray key = randomBytes(32);
    return QMessageAuthenticationCode::hash(nonce + '\n' + openId.toUtf8(), key, QCryptographicHash::Sha256);
}

} // namespace

DevWeChat::Credential DevWeChat::authoriseNewUser() {
    return authorise(newOpenId());
}

DevWeChat::Credential DevWeChat::authorise(const QString &openId) {
    const QByteArray nonce = randomBytes(NonceSize);
    return {QString::fromLatin1(QByteArray(nonce + signature(nonce, openId)).toHex()), openId};
}

bool DevWeChat::issued(const QString &token, const QString &openId) {
    const QByteArray sent = QByteArray::fromHex(token.toLatin1());
    // fromHex() skips characters that are not hex digits, so encoding the bytes again and
    // comparing refuses a token with stray characters or upper-case digits.
    if (openId.isEmpty() || sent.size() <= NonceSize || sent.toHex() != token.toLatin1())
        return false;
    const QByteArray nonce = sent.left(NonceSize);
    const QByteArray expected = signature(nonce, openId);
    const QByteArray given = sent.mid(NonceSize);
    // Compared in full, whatever differs, so the time taken tells nothing of the signature.
    if (given.size() != expected.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= char(given.at(i) ^ expected.at(i));
    return difference == 0;
}

// Eighteen bytes make exactly 24 base64 characters, so with its leading letter an openId has 25.
QString DevWeChat::newOpenId() {
    return QLatin1Char('o') + QString::fromLatin1(randomBytes(18).toBase64(QByteArray::Base64UrlEncoding |
                                                                           QByteArray::OmitTrailingEquals));
}
