#pragma once

#include "tests/support/WaitUntil.h"

#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A plain, blocking TCP connection to a port of 127.0.0.1, for what HTTP clients never send: a head a byte at a time,
// a body beyond its bounds, more after a refusal. It holds nothing of what it sends, so the heap shows the server's.
class RawConnection {
public:
    explicit RawConnection(quint16 port)
        : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // As browsers and the app send: a request's last piece never waits for the server's delayed ACK.
        const int yes = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(m_socket); }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool connected() const { return m_connected; }

    // All of `data`; false once the server takes no more.
    bool send(std::string_view data) {
        while (!data.empty()) {
            const ssize_t sent = ::send(m_socket, data.data(), data.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data.remove_prefix(size_t(sent));
        }
        return true;
    }

    // Nothing more comes from this side; the server may still answer.
    void finish() { ::shutdown(m_socket, SHUT_WR); }

    // The server has answered or closed by now, or within `patience`.
    bool heard(std::chrono::milliseconds patience = std::chrono::milliseconds(0)) const {
        pollfd watched{m_socket, POLLIN, 0};
        return ::poll(&watched, 1, int(patience.count())) > 0;
    }

    // What the server sends until it closes, each piece waited for within the tests' bound.
    std::string untilClosed() {
        std::string heard;
        char chunk[16 * 1024];
        pollfd watched{m_socket, POLLIN, 0};
        while (::poll(&watched, 1, WaitTimeout) > 0) {
            const ssize_t got = ::recv(m_socket, chunk, sizeof chunk, 0);
            if (got <= 0) {
                m_closed = got == 0 || errno == ECONNRESET;
                break;
            }
            heard.append(chunk, size_t(got));
        }
        return heard;
    }
    // untilClosed() ended because the server closed, not because it kept silent past the tests' bound.
    bool closed() const { return m_closed; }

private:
    const int m_socket;
    bool m_connected = false;
    bool m_closed = false;
};
