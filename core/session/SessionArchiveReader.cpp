/*
 * Walks the archive's bytes by hand with one position that only moves forward. read() takes the
 * magic number and the top dictionary; readMap() and readValue() call each other for nested ones.
 * A failure at any depth ends the whole read, and the partly filled map is dropped. The layout has
 * to match what MobileSession::archive() writes.
 */
#include "core/session/SessionArchiveReader.h"

#include <QtEndian>

namespace {

// A dictionary holds the user's dictionary, which holds texts: nothing deeper is ever written.
constexpr int MaxDepth = 2;
// The least an entry can take: a key's length, a value's type and its null flag.
constexpr qint64 MinEntrySize = 4 + 4 + 1;
// The length QDataStream writes for a null text; no characters follow it.
constexpr quint32 NullString = 0xffffffff;

} // namespace

std::optional<QVariantMap> SessionArchiveReader::read(const QByteArray &data) {
    SessionArchiveReader reader(data);
    quint32 magic = 0;
    QVariantMap map;
    // The order is the parse itself, as each call moves the position. Bytes left over at the end
    // also make the archive unreadable.
    if (!reader.readUInt32(magic) || magic != Magic || !reader.readMap(map, 0) || reader.bytesLeft() != 0)
        return std::nullopt;
    return map;
}

SessionArchiveReader::SessionArchiveReader(const QByteArray &data)
    : m_data(data) {}

qint64 SessionArchiveReader::bytesLeft() const {
    return m_data.size() - m_position;
}

bool SessionArchiveReader::readUInt32(quint32 &count) {
    if (bytesLeft() < qint64(sizeof(quint32)))
        return false;
    count = qFromBigEndian<quint32>(m_data.constData() + m_position);
    m_position += sizeof(quint32);
    return true;
}

bool SessionArchiveReader::readMap(QVariantMap &map, int depth) {
    quint32 count = 0;
    // A count of 100 needs at least 900 more bytes. The product is taken in 64 bits, so a large
    // count cannot wrap round and pass.
    if (depth > MaxDepth || !readUInt32(count) || qint64(count) * MinEntrySize > bytesLeft())
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        if (!readString(key) || !readValue(value, depth))
            return false;
        map.insert(key, value);
    }
    return true;
}

bool SessionArchiveReader::readValue(QVariant &value, int depth) {
    quint32 type = 0;
    if (!readUInt32(type) || bytesLeft() < 1)
        return false;
    ++m_position; // the null flag, which these types do not need
    switch (type) {
    case QMetaType::Bool:
        if (bytesLeft() < 1)
            return false;
        value = m_data.at(m_position++) != 0;
        return true;
    case QMetaType::QString: {
        QString text;
        if (!readString(text))
            return false;
        value = text;
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        // The top dictionary has depth 0 and the user's has depth 1.
        if (!readMap(map, depth + 1))
            return false;
        value = map;
        return true;
    }
    default:
        // A value of any other type makes the whole archive unreadable, so a new kind of value in
        // MobileSession::archive() needs a case here first.
        return false;
    }
}

bool SessionArchiveReader::readString(QString &text) {
    quint32 bytes = 0;
    if (!readUInt32(bytes))
        return false;
    // Tested before the length check, which would reject this odd, huge number.
    if (bytes == NullString) {
        text = QString();
        return true;
    }
    // The length counts bytes and each UTF-16 unit takes two: "ab" is stored with length 4, and an
    // odd length cannot be a text.
    if (bytes % 2 != 0 || qint64(bytes) > bytesLeft())
        return false;
    text.resize(bytes / 2);
    qFromBigEndian<char16_t>(m_data.constData() + m_position, bytes / 2, text.data());
    m_position += bytes;
    return true;
}
