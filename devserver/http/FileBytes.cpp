/*
 * Gives callers who ask for the same path one shared copy of its bytes, for as long as an earlier
 * caller still holds it. A table of weak pointers under one mutex finds the copy without keeping
 * it alive. A copy whose file has since changed size or modification time is replaced in the
 * table, while its holders keep the old one.
 */
#include "devserver/http/FileBytes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <mutex>

namespace {

std::mutex sharing;
QHash<QString, std::weak_ptr<const FileBytes>> shared;

qint64 modifiedAt(const QString &path) {
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

} // namespace

std::shared_ptr<const FileBytes> FileBytes::open(const QString &path) {
    std::lock_guard lock(sharing);
    if (const std::shared_ptr<const FileBytes> open = shared.value(path).lock(); open && open->current())
        return open;
    std::shared_ptr<FileBytes> bytes(new FileBytes);
    bytes->m_file.setFileName(path);
    if (!bytes->m_file.open(QIODevice::ReadOnly))
        return nullptr;
    bytes->m_modified = modifiedAt(path);
    const qint64 size = bytes->m_file.size();
    // An empty file is not mapped and takes the branch below, ending with a size of 0.
    if (uchar *mapped = size > 0 ? bytes->m_file.map(0, size) : nullptr) {
        bytes->m_data = reinterpret_cast<const char *>(mapped);
        bytes->m_size = std::size_t(size);
    } else {
        bytes->m_read = bytes->m_file.readAll();
        bytes->m_file.close();
        bytes->m_data = bytes->m_read.constData();
        bytes->m_size = std::size_t(bytes->m_read.size());
    }
    // Forget the files no reply sends any more.
    for (auto it = shared.begin(); it != shared.end();)
        it = it->expired() ? shared.erase(it) : std::next(it);
    shared.insert(path, bytes);
    return bytes;
}

bool FileBytes::current() const {
    return QFileInfo(m_file.fileName()).size() == qint64(m_size) && modifiedAt(m_file.fileName()) == m_modified;
}
