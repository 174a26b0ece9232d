#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <optional>

// Reads the session archive: a magic number and a dictionary in QDataStream's format, as MobileSession writes it.
// Every count and length is checked against the bytes left before anything is allocated, and only the kinds of
// value the session writes are read (flags, texts and dictionaries of them), so a crafted archive can neither ask
// for gigabytes nor bring up any other type.
class SessionArchiveReader {
public:
    static constexpr quint32 Magic = 0x4f524253; // "ORBS"

    // The archive's dictionary; nothing when the data is not a whole, well-formed archive.
    static std::optional<QVariantMap> read(const QByteArray &data);

private:
    explicit SessionArchiveReader(const QByteArray &data);

    bool readMap(QVariantMap &map, int depth);
    bool readValue(QVariant &value, int depth);
    bool readString(QString &text);
    bool readUInt32(quint32 &count);
    qint64 bytesLeft() const;

    const QByteArray &m_data;
    qint64 m_position = 0;
};
