#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

class FileBytes;

// What a connection has still to send, in the order written: bytes of its own, and pieces of a file shared with the
// other replies sending it, which are never copied. It is sent without waiting, as the client takes it.
class SendQueue {
public:
    enum class Sent { All, Blocked, Failed };

    // Bytes written within `file` from now on are lent by it, not copied.
    void lendFrom(std::shared_ptr<const FileBytes> file);
    void write(std::string_view bytes);
    // Sends what the socket takes now.
    Sent send(int socket);
    bool empty() const { return m_pieces.empty(); }
    // Bytes sent since the queue began.
    std::size_t sent() const { return m_sent; }
    void clear();

private:
    struct Piece {
        std::string own;
        std::string_view lent;
        std::shared_ptr<const FileBytes> file;
        std::string_view bytes() const { return file ? lent : std::string_view(own); }
    };

    std::deque<Piece> m_pieces;
    std::shared_ptr<const FileBytes> m_lender;
    std::size_t m_offset = 0;
    std::size_t m_sent = 0;
};
