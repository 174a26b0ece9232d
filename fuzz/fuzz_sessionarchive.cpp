// The session archive as read back from the settings file at start-up, whatever the file holds.
#include "core/session/MobileSession.h"
#include "core/session/SessionArchiveReader.h"

#include <QDataStream>
#include <QIODevice>
#include <QStandardPaths>

#include <cstdlib>

// The session reads its stored archive once when it is made: from settings kept apart from any user's.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    QStandardPaths::setTestModeEnabled(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QVariantMap> values = SessionArchiveReader::read(bytes);
    if (values.has_value() != MobileSession::shareInstance()->unarchive(bytes))
        std::abort();
    if (!values)
        return 0;
    // What was read, written again as the session writes it, reads back the same.
    QByteArray written;
    QDataStream stream(&written, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << SessionArchiveReader::Magic << *values;
    if (SessionArchiveReader::read(written) != values)
        std::abort();
    return 0;
}
