/*
 * Keeps a reply as pieces in order, which repeated calls send without blocking. Bytes that lie
 * inside the lent file are queued as a view with a reference to it, and others are copied. An
 * offset into the front piece remembers where a partial send stopped.
 */
#include "devserver/http/SendQueue.h"

#include "devserver/http/FileBytes.h"

#include <cerrno>
#include <functional>

#include <sys/socket.h>

void SendQueue::lendFrom(std::shared_ptr<const FileBytes> file) {
    m_lender = std::move(file);
}

void SendQueue::write(std::string_view bytes) {
    if (bytes.empty())
        return;
    const std::less_equal<const char *> atMost;
    // With a file at addresses 1000 to 5000, bytes at 2000 to 3000 are queued uncopied.
    if (m_lender && atMost(m_lender->data(), bytes.data()) &&
        atMost(bytes.data() + bytes.size(), m_lender->data() + m_lender->size())) {
        m_pieces.push_back({{}, bytes, m_lender});
        return;
    }
    if (m_pieces.empty() || m_pieces.back().file)
        m_pieces.push_back({});
    m_pieces.back().own.append(bytes);
}

SendQueue::Sent SendQueue::send(int socket) {
    while (!m_pieces.empty()) {
        const std::string_view left = m_pieces.front().bytes().substr(m_offset);
        // MSG_NOSIGNAL turns a closed peer into an error here, where SIGPIPE would by default end
        // the process.
        const ssize_t sent = ::send(socket, left.data(), left.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK ? Sent::Blocked : Sent::Failed;
        m_sent += size_t(sent);
        m_offset += size_t(sent);
        if (m_offset == m_pieces.front().bytes().size()) {
            m_pieces.pop_front();
            m_offset = 0;
        }
    }
    m_lender.reset();
    return Sent::All;
}

void SendQueue::clear() {
    m_pieces.clear();
    m_lender.reset();
    m_offset = 0;
}
