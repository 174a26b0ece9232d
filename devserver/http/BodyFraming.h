#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where a request's body ends on the wire, as its head frames it: by a length, by chunks, or not at all. A head that
// frames its body two ways (a length and chunks, or two lengths) or by what the server does not read is refused:
// where one request would end and the next begin is then a guess, and a guess the server and another reader make
// apart lets one request pass as two.
class BodyFraming {
public:
    enum class Scan { Partial, Whole, Malformed };

    BodyFraming() = default;
    // Reads the head, from its request line to the blank line that ends it. Only lines ended by CR LF are fields.
    explicit BodyFraming(std::string_view head);

    // 0 when the head frames its body one way; else the status that refuses it (400, or 501 for a transfer coding
    // other than chunked).
    int refusal() const { return m_refusal; }
    // The length a head gives; 0 for chunks.
    std::uint64_t length() const { return m_length; }
    // The body is one the server reads: a POST's.
    bool read() const { return m_post; }
    // The body is a multipart form, by its first Content-Type.
    bool multipart() const { return m_multipart; }
    // The client waits to hear that it may send its body.
    bool awaitsContinue() const { return m_continue; }

    // Reads on through `wire`, the bytes that came after those earlier calls took: appends what the body holds, its
    // chunks' framing taken off, to `content`, and counts in `taken` the bytes of `wire` it read. Whole once the body's
    // end is among them; a line cut short is left for the next call. A chunk's extensions and the trailer's fields
    // are read past, as a recipient that takes off the chunks may.
    Scan decode(std::string_view wire, std::size_t &taken, std::string &content);
    bool chunked() const { return m_kind == Kind::Chunked; }

    // `head` with its body's chunks taken off: no Transfer-Encoding, and a Content-Length of `length`.
    static std::string unchunked(std::string_view head, std::uint64_t length);

private:
    void field(std::string_view name, std::string_view value);
    void lengths(std::string_view value);
    void codings(std::string_view value);
    bool chunkSize(std::string_view line);

    enum class Kind { None, Length, Chunked };
    enum class Step { Size, Data, DataEnd, Trailer };

    int m_refusal = 0;
    Kind m_kind = Kind::None;
    std::uint64_t m_length = 0;
    bool m_post = false;
    bool m_multipart = false;
    bool m_typed = false;
    bool m_continue = false;
    bool m_lengthGiven = false;
    // The transfer codings named, whether the last is chunked and whether any is not.
    int m_codings = 0;
    bool m_chunkedLast = false;
    bool m_otherCoding = false;

    Step m_step = Step::Size;
    std::uint64_t m_left = 0;
};
