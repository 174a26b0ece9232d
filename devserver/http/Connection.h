#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include <sys/types.h>

// One client's connection to a port: its socket, and what was read of it ahead of the request being served. Its head
// is taken as it comes, never waited for; once a worker serves the request, every read and write waits at most until
// a deadline, and the bytes the request takes off the wire after its head are counted against what its body may weigh.
// A client slow or heavy is cut off, never waited for.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    enum class Head { Partial, Whole, TooLarge, Closed };

    // Takes the socket, non-blocking, and closes it when it goes.
    explicit Connection(int socket);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    int socket() const { return m_socket; }

    // Takes what the client has sent so far without waiting, and says whether the next request's head is in: the
    // head, up to the blank line that ends it, is refused when it holds more than `maxBytes` or `maxFields` fields.
    Head receiveHead(size_t maxBytes, int maxFields);
    // Some of the next request has come.
    bool headStarted() const { return !m_buffer.empty(); }

    // A worker serves the request whose head is in: reads end at `deadline` and its body may not weigh more than
    // `bodyCap` bytes on the wire (framing included) until limitBody() says otherwise; each write has `writeTime`.
    void startRequest(Clock::time_point deadline, size_t bodyCap, std::chrono::milliseconds writeTime);
    void limitBody(size_t bodyCap);
    // The requests started on this connection.
    int requests() const { return m_requests; }
    // The request was read to its end, so the connection may carry the next one.
    void setRequestRead(bool read) { m_requestRead = read; }
    bool requestRead() const { return m_requestRead; }
    // A read ended because the deadline passed.
    bool timedOut() const { return m_timedOut; }

    // Bytes of the request: those read ahead first, then the socket's, waiting until the deadline. -1 past the
    // deadline or the body's cap, 0 once the client has closed.
    ssize_t read(char *data, size_t size);
    // All of `data`, or -1 when the client takes none of it for the write's time.
    ssize_t write(const char *data, size_t size);
    bool readable() const;
    bool writable() const;

    // Sends what fits now, without waiting: a refusal the client may still read.
    void sendNow(std::string_view data);
    // No more replies: the client sees the end of them while the server may still read.
    void endReplies();
    // Reads past what the client sends, without waiting and a bounded amount at a time; false once it has closed.
    bool discard();
    // Ends both directions, so a worker blocked on the connection returns at once.
    void shutDown();

private:
    bool await(short events, Clock::time_point deadline) const;

    const int m_socket;
    // What was read ahead: the current request's head and whatever followed it, from m_position on.
    std::string m_buffer;
    size_t m_position = 0;
    size_t m_scanned = 0;
    int m_lines = 0;
    size_t m_headLength = 0;

    Clock::time_point m_deadline;
    std::chrono::milliseconds m_writeTime{0};
    // The bytes the request may take, head included, and those it took.
    size_t m_allowed = 0;
    size_t m_taken = 0;
    int m_requests = 0;
    bool m_requestRead = false;
    bool m_timedOut = false;
};
