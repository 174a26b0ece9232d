#pragma once

#include "devserver/http/BodyFraming.h"
#include "devserver/http/BodyStore.h"
#include "devserver/http/SendQueue.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

// One client's connection to a port: its socket, the request being read or served and the replies still to go. A
// request's head and its body are taken as they come, never waited for, the body's chunks taken off and a large one
// kept in a file (BodyStore); the worker that serves the request reads only what was taken and writes its reply to
// the queue, never to the socket, and the queue goes out as the client takes it. So a client slow to send or to read
// holds no worker. The bytes a request takes after its head are counted against what its body may weigh.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    enum class Head { Partial, Whole, TooLarge, Closed };
    enum class Body { Partial, Whole, TooLarge, Malformed, Closed };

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
    bool headStarted() const { return !m_in.empty(); }
    const BodyFraming &framing() const { return m_framing; }

    // Takes what the client has sent of the body its head frames without waiting: Whole once it is in, TooLarge
    // once it weighs more than `cap` bytes on the wire, framing included. A chunked body's head is then one that gives
    // its length.
    Body receiveBody(size_t cap);
    // The body was found beyond its bounds, and none of it is kept.
    bool tooLarge() const { return m_tooLarge; }
    // Bytes the client has sent and taken of replies, and the time since it connected: what a slow client is told by.
    std::size_t moved() const { return m_received + m_queue.sent(); }
    Clock::time_point opened() const { return m_opened; }

    // A worker serves the request taken: its body may not weigh more than `bodyCap` bytes until limitBody() says
    // otherwise.
    void startRequest(size_t bodyCap);
    void limitBody(size_t bodyCap);
    // The requests started on this connection.
    int requests() const { return m_requests; }
    // The request was read to its end, and to no other, so the connection may carry the next one.
    void setRequestRead(bool read) { m_requestRead = read; }
    bool requestRead() const { return m_requestRead && m_position == requestSize(); }
    // A read asked for more than the request holds, short of the body's cap.
    bool readPastItsEnd() const { return m_readPastItsEnd; }

    // Bytes of the request taken: -1 past its end or the body's cap.
    ssize_t read(char *data, size_t size);
    bool readable() const { return m_position < readEnd(); }

    // The reply's bytes, queued; those within `file` are lent by it, not copied.
    void lendFrom(std::shared_ptr<const FileBytes> file) { m_queue.lendFrom(std::move(file)); }
    void write(std::string_view data) { m_queue.write(data); }
    // Sends what the client takes now of the replies queued.
    SendQueue::Sent send() { return m_queue.send(m_socket); }

    // No more replies: the client sees the end of them while the server may still read.
    void endReplies();
    // Reads past what the client sends, without waiting and a bounded amount at a time; false once it has closed.
    bool discard();
    // As it closes, the connection is reset, and what its client has not taken of its replies dropped.
    void abandon();

private:
    // Appends what the client has sent, at most `most` bytes, without waiting: false once it has closed.
    bool receive(size_t most, bool &blocked);
    size_t requestSize() const { return m_head.size() + (m_tooLarge ? 0 : m_body.size()); }
    size_t readEnd() const;
    // Forgets the request served, for the next.
    void nextRequest();

    const int m_socket;
    const Clock::time_point m_opened = Clock::now();
    // What came and is not yet taken: the next head, the body's bytes on the wire and whatever follows them.
    std::string m_in;
    size_t m_scanned = 0;
    int m_lines = 0;
    std::string m_head;
    BodyFraming m_framing;
    BodyStore m_body;
    // The body's bytes on the wire, taken so far.
    size_t m_wire = 0;
    bool m_tooLarge = false;
    size_t m_received = 0;

    size_t m_position = 0;
    // The bytes the request may take, head included.
    size_t m_allowed = 0;
    int m_requests = 0;
    bool m_requestRead = false;
    bool m_readPastItsEnd = false;
    SendQueue m_queue;
};
