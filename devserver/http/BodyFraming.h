#pragma once

#include <cstddef>
#include <cstdint>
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

    // Reads on through `body`, the bytes of the body come so far from its first, each call with those of the last and
    // more: Whole once its end is among them, and then end() counts its bytes.
    Scan scan(std::string_view body);
    std::size_t end() const { return m_end; }

private:
    void field(std::string_view name, std::string_view value);
    void lengths(std::string_view value);
    void codings(std::string_view value);
    bool chunkSize(std::string_view line);

    enum class Kind { None, Length, Chunked };
    enum class Step { Size, Data, Trailer };

    int m_refusal = 0;
    Kind m_kind = Kind::None;
    std::uint64_t m_length = 0;
    bool m_post = false;
    bool m_multipart = false;
    bool m_typed = false;
    bool m_lengthGiven = false;
    // The transfer codings named, whether the last is chunked and whether any is not.
    int m_codings = 0;
    bool m_chunkedLast = false;
    bool m_otherCoding = false;

    Step m_step = Step::Size;
    std::size_t m_at = 0;
    std::uint64_t m_chunkLeft = 0;
    std::size_t m_end = 0;
};
