#pragma once

#include "devserver/http/BodyFraming.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include <sys/types.h>

// One client's connection to a port: its socket, and the request being read or served. A request's head and a body
// of up to a bound are taken as they come, never waited for, and the worker that serves the request reads only what
// was taken, never the socket, so a client slow or silent holds no worker. A body beyond the bound is streamed: its
// worker reads on from the socket, each read waiting at most until the body's deadline. The bytes a request takes
// after its head are counted against what its body may weigh, and each write of the reply waits at most its time.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    enum class Head { Partial, Whole, TooLarge, Closed };
    enum class Body { Partial, Whole, Streamed, TooLarge, Malformed, Closed };

    // Takes the socket, non-blocking, and closes it when it goes.
    explicit Connection(int socket);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    int socket() const { return m_socket; }

    // Takes what the client has sent so far without waiting, and says whether the next request's head is in: the
    // head, up to the blank line that ends it, is refused when it holds more than `maxBytes` or `maxFields` fields.
    // Once it is whole, framing() says what it frames.
    Head receiveHead(size_t maxBytes, int maxFields);
    // Some of the next request has come.
    bool headStarted() const { return !m_buffer.empty(); }
    const BodyFraming &framing() const { return m_framing; }

    // Takes what the client has sent of the body its head frames without waiting: Whole once it is in, Streamed
    // once it is framed or found longer than `gathered` bytes on the wire, TooLarge longer than `cap`. The request ends
    // on the wire where its body does; refused, or streamed, where its framing says.
    Body receiveBody(size_t cap, size_t gathered);
    // The body is read on from the socket by the worker, until `deadline`.
    void stream(Clock::time_point deadline);
    bool streamed() const { return m_streamed; }

    // A worker serves the request taken: its body may not weigh more than `bodyCap` bytes on the wire (framing
    // included) until limitBody() says otherwise; each write has `writeTime`.
    void startRequest(size_t bodyCap, std::chrono::milliseconds writeTime);
    void limitBody(size_t bodyCap);
    // The requests started on this connection.
    int requests() const { return m_requests; }
    // The request was read to its end, and to no other, so the connection may carry the next one; a streamed body's
    // end is the parser's word alone, so its connection carries no other.
    void setRequestRead(bool read) { m_requestRead = read; }
    bool requestRead() const { return m_requestRead && !m_streamed && m_position == m_requestEnd; }
    // A read asked for more than the request holds on the wire, short of the body's cap.
    bool readPastItsEnd() const { return m_readPastItsEnd; }
    // A read of a streamed body ended because its deadline passed.
    bool timedOut() const { return m_timedOut; }

    // Bytes of the request: those taken, then a streamed body's from the socket. -1 past its end, the body's cap or
    // the deadline, 0 once the client has closed.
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
    // Appends what the client has sent, at most `most` bytes, without waiting: false once it has closed.
    bool receive(size_t most, bool &blocked);
    size_t readEnd() const;
    bool await(short events, Clock::time_point deadline) const;

    const int m_socket;
    // What was taken: the current request's head, its body and whatever followed them, from m_position on.
    std::string m_buffer;
    size_t m_position = 0;
    size_t m_scanned = 0;
    int m_lines = 0;
    size_t m_headLength = 0;
    BodyFraming m_framing;
    // Where the request ends in the buffer, or, streamed, on the wire.
    size_t m_requestEnd = 0;
    bool m_streamed = false;
    Clock::time_point m_deadline;

    std::chrono::milliseconds m_writeTime{0};
    // The bytes the request may take, head included.
    size_t m_allowed = 0;
    int m_requests = 0;
    bool m_requestRead = false;
    bool m_readPastItsEnd = false;
    bool m_timedOut = false;
};
