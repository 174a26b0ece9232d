#include "devserver/http/Connection.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

Connection::Connection(int socket)
    : m_socket(socket) {}

Connection::~Connection() {
    ::close(m_socket);
}

Connection::Head Connection::receiveHead(size_t maxBytes, int maxFields) {
    if (m_position > 0) {
        m_buffer.erase(0, m_position);
        // A connection that waits for its next request holds nothing.
        if (m_buffer.empty())
            std::string().swap(m_buffer);
        m_position = 0;
        m_scanned = 0;
        m_lines = 0;
    }
    bool open = true;
    for (;;) {
        // The head ends at its first empty line; the lines before it are the request's and its fields'.
        for (; m_scanned < std::min(m_buffer.size(), maxBytes); ++m_scanned) {
            if (m_buffer[m_scanned] != '\n')
                continue;
            if (m_scanned >= 2 && m_buffer.compare(m_scanned - 2, 2, "\n\r") == 0) {
                m_headLength = m_scanned + 1;
                m_framing = BodyFraming(std::string_view(m_buffer).substr(0, m_headLength));
                m_requestEnd = m_headLength;
                return Head::Whole;
            }
            if (++m_lines > maxFields + 1)
                return Head::TooLarge;
        }
        if (m_scanned >= maxBytes)
            return Head::TooLarge;
        bool blocked = false;
        if (!open)
            return Head::Closed;
        open = receive(maxBytes - m_buffer.size(), blocked);
        if (blocked)
            return Head::Partial;
    }
}

Connection::Body Connection::receiveBody(size_t cap, size_t gathered) {
    bool open = true;
    for (;;) {
        const std::string_view body = std::string_view(m_buffer).substr(m_headLength);
        if (m_framing.length() > cap) {
            m_requestEnd = m_buffer.size();
            return Body::TooLarge;
        }
        switch (m_framing.scan(body)) {
        case BodyFraming::Scan::Whole:
            m_requestEnd = m_headLength + m_framing.end();
            return Body::Whole;
        case BodyFraming::Scan::Malformed:
            return Body::Malformed;
        case BodyFraming::Scan::Partial:
            break;
        }
        if (body.size() > cap) {
            m_requestEnd = m_buffer.size();
            return Body::TooLarge;
        }
        if (m_framing.length() > gathered || body.size() > gathered)
            return Body::Streamed;
        if (!open)
            return Body::Closed;
        bool blocked = false;
        // Past the bound by a byte at most: enough to know it is beyond it.
        open = receive(std::min(cap, gathered) + 1 - body.size(), blocked);
        if (blocked)
            return Body::Partial;
    }
}

void Connection::stream(Clock::time_point deadline) {
    m_streamed = true;
    m_deadline = deadline;
    m_requestEnd = std::string::npos;
}

bool Connection::receive(size_t most, bool &blocked) {
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::recv(m_socket, chunk, std::min(sizeof chunk, most), 0);
        if (got > 0) {
            m_buffer.append(chunk, size_t(got));
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Still open when it only has nothing more to give now.
        blocked = got < 0 && wouldBlock();
        return blocked;
    }
}

void Connection::startRequest(size_t bodyCap, std::chrono::milliseconds writeTime) {
    m_writeTime = writeTime;
    limitBody(bodyCap);
    m_requestRead = false;
    m_readPastItsEnd = false;
    m_timedOut = false;
    ++m_requests;
}

void Connection::limitBody(size_t bodyCap) {
    m_allowed = m_headLength + bodyCap;
}

size_t Connection::readEnd() const {
    return std::min(m_requestEnd, m_allowed);
}

ssize_t Connection::read(char *data, size_t size) {
    const size_t end = readEnd();
    if (m_position >= end) {
        m_readPastItsEnd = m_requestEnd < m_allowed;
        return -1;
    }
    size = std::min(size, end - m_position);
    ssize_t got = 0;
    if (m_position < m_buffer.size()) {
        got = ssize_t(std::min(size, m_buffer.size() - m_position));
        std::memcpy(data, m_buffer.data() + m_position, size_t(got));
    } else {
        // Only a streamed body ends past what was taken.
        do {
            if (!await(POLLIN, m_deadline)) {
                m_timedOut = true;
                return -1;
            }
            got = ::recv(m_socket, data, size, 0);
        } while (got < 0 && wouldBlock());
    }
    if (got > 0)
        m_position += size_t(got);
    return got;
}

ssize_t Connection::write(const char *data, size_t size) {
    const Clock::time_point deadline = Clock::now() + m_writeTime;
    size_t sent = 0;
    while (sent < size) {
        const ssize_t wrote = ::send(m_socket, data + sent, size - sent, MSG_NOSIGNAL);
        if (wrote > 0)
            sent += size_t(wrote);
        else if (wrote == 0 || !wouldBlock() || !await(POLLOUT, deadline))
            return -1;
    }
    return ssize_t(size);
}

bool Connection::readable() const {
    return m_position < std::min(readEnd(), m_buffer.size()) || (m_position < readEnd() && await(POLLIN, m_deadline));
}

bool Connection::writable() const {
    return await(POLLOUT, Clock::now() + m_writeTime);
}

void Connection::sendNow(std::string_view data) {
    // Whatever does not fit now is lost with the client that does not read.
    [[maybe_unused]] const ssize_t sent = ::send(m_socket, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void Connection::endReplies() {
    ::shutdown(m_socket, SHUT_WR);
    std::string().swap(m_buffer);
    m_position = 0;
    m_requestEnd = 0;
}

bool Connection::discard() {
    char chunk[64 * 1024];
    // A client that sends without end gets its turn back after a mebibyte, so the others get theirs.
    for (int round = 0; round < 16; ++round) {
        const ssize_t got = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (got == 0)
            return false;
        if (got < 0)
            return wouldBlock();
    }
    return true;
}

void Connection::shutDown() {
    ::shutdown(m_socket, SHUT_RDWR);
}

// Data already there counts as ready even once the deadline has passed.
bool Connection::await(short events, Clock::time_point deadline) const {
    pollfd watched{m_socket, events, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int ready = ::poll(&watched, 1, int(std::clamp<long long>(left, 0, INT_MAX)));
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true;
        if (ready == 0 && left <= 0)
            return false;
    }
}
