/*
 * Carries requests over one socket: received bytes wait in m_in, are split into m_head and m_body,
 * and come back from read() as one run. receiveHead() and receiveBody() return Partial when the
 * socket has nothing more for now, and go on from the kept counters when called again. Bytes
 * beyond a request stay in m_in for the next one. startRequest() sets how far read() may go, while
 * endReplies(), discard() and abandon() serve the connection's end.
 */
#include "devserver/http/Connection.h"

#include "devserver/http/Descriptors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

// A client that sends fast gets its turn back after this much, so the others get theirs.
constexpr size_t ReadEachTurn = 1024 * 1024;

} // namespace

Connection::Connection(int socket)
    : m_socket(socket) {
    Descriptors::take();
}

Connection::~Connection() {
    ::close(m_socket);
    Descriptors::giveBack();
}

void Connection::nextRequest() {
    std::string().swap(m_head);
    m_body.clear();
    m_framing = BodyFraming();
    m_wire = 0;
    m_tooLarge = false;
    m_position = 0;
    m_scanned = 0;
    m_lines = 0;
}

Connection::Head Connection::receiveHead(size_t maxBytes, int maxFields) {
    // A head still held belongs to the request before, which is dropped here. m_in is kept, as the
    // next request may already be in it.
    if (!m_head.empty())
        nextRequest();
    bool open = true;
    for (;;) {
        // The head ends at its first empty line; the lines before it are the request's and its fields'.
        for (; m_scanned < std::min(m_in.size(), maxBytes); ++m_scanned) {
            if (m_in[m_scanned] != '\n')
                continue;
            // At the LF of an empty line, the two bytes before it are the LF of the line above and
            // a CR.
            if (m_scanned >= 2 && m_in.compare(m_scanned - 2, 2, "\n\r") == 0) {
                m_head = m_in.substr(0, m_scanned + 1);
                m_in.erase(0, m_scanned + 1);
                m_framing = BodyFraming(m_head);
                return Head::Whole;
            }
            // The extra line is the request line: with maxFields at 100, the 102nd line is
            // refused.
            if (++m_lines > maxFields + 1)
                return Head::TooLarge;
        }
        if (m_scanned >= maxBytes)
            return Head::TooLarge;
        bool blocked = false;
        if (!open)
            return Head::Closed;
        // This never asks for 0 bytes, as the check above returns at maxBytes; recv() would answer
        // 0, which reads as a closed connection.
        open = receive(maxBytes - m_in.size(), blocked);
        if (blocked)
            return Head::Partial;
    }
}

Connection::Body Connection::receiveBody(size_t cap) {
    const auto refuse = [this] {
        m_tooLarge = true;
        m_body.clear();
        return Body::TooLarge;
    };
    if (m_framing.length() > cap)
        return refuse();
    bool open = true;
    for (size_t turn = 0;;) {
        size_t taken = 0;
        std::string content;
        const BodyFraming::Scan scan = m_framing.decode(m_in, taken, content);
        m_wire += taken;
        m_in.erase(0, taken);
        // A body the disk cannot keep is refused as one beyond the bounds.
        if (!m_body.append(content))
            return refuse();
        if (scan == BodyFraming::Scan::Malformed)
            return Body::Malformed;
        // m_wire counts the chunks' framing too: a chunk of one byte costs at least six on the
        // wire, so a small content can still pass the cap.
        if (m_wire > cap)
            return refuse();
        if (scan == BodyFraming::Scan::Whole) {
            // The framing is already gone from m_body, so the head must give a length or its
            // reader would look for chunks.
            if (m_framing.chunked())
                m_head = BodyFraming::unchunked(m_head, m_body.size());
            if (m_in.empty())
                std::string().swap(m_in);
            return Body::Whole;
        }
        // After a Partial scan, what is left in m_in is an unfinished piece of this body's
        // framing, so it counts.
        if (m_wire + m_in.size() > cap)
            return refuse();
        if (!open)
            return Body::Closed;
        if (turn >= ReadEachTurn)
            return Body::Partial;
        bool blocked = false;
        const size_t before = m_in.size();
        // Past the bound by a byte at most: enough to know it is beyond it.
        open = receive(cap + 1 - m_wire - m_in.size(), blocked);
        turn += m_in.size() - before;
        if (blocked)
            return Body::Partial;
    }
}

// Returns whether the connection is still open; `blocked` marks an open one with nothing to give
// now. `most` must be above 0.
bool Connection::receive(size_t most, bool &blocked) {
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::recv(m_socket, chunk, std::min(sizeof chunk, most), 0);
        if (got > 0) {
            m_in.append(chunk, size_t(got));
            m_received += size_t(got);
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Still open when it only has nothing more to give now.
        blocked = got < 0 && wouldBlock();
        return blocked;
    }
}

void Connection::startRequest(size_t bodyCap) {
    limitBody(bodyCap);
    m_position = 0;
    m_requestRead = false;
    m_readPastItsEnd = false;
    ++m_requests;
}

void Connection::limitBody(size_t bodyCap) {
    // Measured from the head as it stands, so a limit set before receiveBody() rewrites a chunked
    // head would count the old head's length.
    m_allowed = m_head.size() + bodyCap;
}

size_t Connection::readEnd() const {
    return std::min(requestSize(), m_allowed);
}

ssize_t Connection::read(char *data, size_t size) {
    const size_t end = readEnd();
    if (m_position >= end) {
        // Set only when the request ends short of its allowance, not when the allowance cut it
        // off.
        m_readPastItsEnd = requestSize() < m_allowed;
        return -1;
    }
    size = std::min(size, end - m_position);
    ssize_t got = 0;
    if (m_position < m_head.size()) {
        // Stops at the head's end even if `size` allows more; the next call goes on in the body.
        got = ssize_t(std::min(size, m_head.size() - m_position));
        std::memcpy(data, m_head.data() + m_position, size_t(got));
    } else {
        got = m_body.read(m_position - m_head.size(), data, size);
    }
    if (got > 0)
        m_position += size_t(got);
    return got;
}

void Connection::endReplies() {
    ::shutdown(m_socket, SHUT_WR);
    nextRequest();
    std::string().swap(m_in);
    m_queue.clear();
}

bool Connection::discard() {
    char chunk[64 * 1024];
    // Sixteen rounds of 64 KiB at most. True means the connection may have more to drop later,
    // false that it ended or failed.
    for (size_t round = 0; round < ReadEachTurn / sizeof chunk; ++round) {
        const ssize_t got = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (got == 0)
            return false;
        if (got < 0)
            return wouldBlock();
        m_received += size_t(got);
    }
    return true;
}

void Connection::abandon() {
    // With a linger time of 0, the close in the destructor resets the connection and drops what is
    // unsent.
    const linger reset{1, 0};
    ::setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}
