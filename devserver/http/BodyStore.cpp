/*
 * Holds a body that grows by append() and is read back from any offset. Bytes gather in m_memory
 * until a piece would pass InMemory; spill() then moves them to a temporary file, which takes the
 * rest until clear(). m_size covers both places, so read() looks the same to its caller.
 */
#include "devserver/http/BodyStore.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

BodyStore::~BodyStore() {
    clear();
}

bool BodyStore::append(std::string_view bytes) {
    if (bytes.empty())
        return true;
    // With 60 KiB held, a piece of 8 KiB spills first; a total of exactly 64 KiB stays in memory.
    if (m_file < 0 && m_memory.size() + bytes.size() > InMemory && !spill())
        return false;
    if (m_file < 0) {
        m_memory.append(bytes);
    } else {
        for (std::string_view left = bytes; !left.empty();) {
            const ssize_t wrote = ::write(m_file, left.data(), left.size());
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return false;
            left.remove_prefix(size_t(wrote));
        }
    }
    m_size += bytes.size();
    return true;
}

// The file has no name from the start where the system allows it, and none once opened elsewhere.
bool BodyStore::spill() {
    const QByteArray folder = QDir::tempPath().toLocal8Bit();
    int file = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0) {
        QByteArray pattern = folder + "/body-XXXXXX";
        // mkostemp() fills in the name in place, so `pattern` then names the file to unlink.
        file = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (file >= 0)
            ::unlink(pattern.constData());
    }
    if (file < 0)
        return false;
    m_file = file;
    const std::string memory = std::move(m_memory);
    std::string().swap(m_memory);
    // append() counts the moved bytes afresh and, with m_file set, does not spill again.
    m_size = 0;
    return append(memory);
}

ssize_t BodyStore::read(std::size_t offset, char *data, std::size_t length) const {
    if (offset >= m_size)
        return 0;
    length = std::min(length, m_size - offset);
    if (m_file < 0) {
        std::memcpy(data, m_memory.data() + offset, length);
        return ssize_t(length);
    }
    // pread() leaves the file's position alone, so later appends still go to its end.
    ssize_t got = 0;
    do
        got = ::pread(m_file, data, length, off_t(offset));
    while (got < 0 && errno == EINTR);
    return got;
}

void BodyStore::clear() {
    std::string().swap(m_memory);
    if (m_file >= 0) {
        ::close(m_file);
    }
    m_file = -1;
    m_size = 0;
}
