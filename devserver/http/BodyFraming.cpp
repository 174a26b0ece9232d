/*
 * Works out from a request's head how its body is delimited, then takes the body off the wire
 * piece by piece. The constructor passes the field lines to field(), which gathers lengths and
 * codings, and settles on one framing or a refusal once all lines are in. decode() is then called
 * with the bytes not yet taken until it reports Whole; m_step and m_left carry its place from call
 * to call. unchunked() rewrites the head to suit a body whose chunks are gone.
 */
#include "devserver/http/BodyFraming.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// A chunk's size line or a trailer's field is at most this long, as a head's line is.
constexpr std::size_t MaxLine = 8 * 1024;

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only `text` is folded, so `lower` has to be in lower case already. Texts of different lengths
// are unequal.
bool sameLetters(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Calls `each` with every element of a comma-separated list, trimmed; empty ones too.
template <typename Each> void elements(std::string_view list, Each each) {
    for (;;) {
        const std::size_t comma = list.find(',');
        // Without a comma, substr() takes all that is left. The list "a,,b" gives "a", an empty
        // element and "b".
        each(trimmed(list.substr(0, comma)));
        if (comma == std::string_view::npos)
            return;
        list.remove_prefix(comma + 1);
    }
}

} // namespace

BodyFraming::BodyFraming(std::string_view head) {
    std::size_t at = head.find('\n');
    m_post = head.substr(0, at).starts_with("POST ");
    // `at` rests on the LF before the next line, which skips the request line; a head without an
    // LF has no fields.
    while (at != std::string_view::npos && at + 1 < head.size()) {
        const std::size_t start = at + 1;
        at = head.find('\n', start);
        std::string_view line = head.substr(start, at == std::string_view::npos ? head.npos : at - start);
        // A line without its CR is no field to the parser that serves the request, so it is none here either.
        if (!line.ends_with('\r'))
            continue;
        line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            field(line.substr(0, colon), trimmed(line.substr(colon + 1)));
    }
    // Judged after all lines, since the order of the fields must not matter. "chunked" beside a
    // length, or "chunked, chunked", is 400; "gzip, chunked" is 501. A length of 0 leaves
    // Kind::None, a body with nothing to wait for.
    if (m_codings > 0) {
        m_kind = Kind::Chunked;
        if (m_lengthGiven || !m_chunkedLast || (m_codings > 1 && !m_otherCoding))
            m_refusal = 400;
        else if (m_otherCoding && m_refusal == 0)
            m_refusal = 501;
    } else if (m_lengthGiven && m_length > 0) {
        m_kind = Kind::Length;
        m_left = m_length;
    }
    // A refused head frames no body, so decode() takes nothing for it.
    if (m_refusal != 0)
        m_kind = Kind::None;
}

void BodyFraming::field(std::string_view name, std::string_view value) {
    // A field without a value is none, as for the parser that serves the request.
    if (value.empty())
        return;
    if (sameLetters(name, "content-length"))
        lengths(value);
    else if (sameLetters(name, "transfer-encoding"))
        codings(value);
    else if (sameLetters(name, "expect") && sameLetters(value, "100-continue"))
        m_continue = true;
    else if (sameLetters(name, "content-type") && !m_typed) {
        m_typed = true;
        m_multipart = value.starts_with("multipart/form-data");
    }
}

// Every length given, on one line or several, is the same whole number.
void BodyFraming::lengths(std::string_view value) {
    // "5, 5" passes as 5, while "5, 6" and "5," are refused; a second line is compared with the
    // first in the same way.
    elements(value, [this](std::string_view element) {
        if (element.empty() ||
            !std::all_of(element.begin(), element.end(), [](char c) { return c >= '0' && c <= '9'; }))
            m_refusal = 400;
        std::uint64_t length = 0;
        for (const char digit : element) {
            constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
            // Sticks at the largest value instead of wrapping round to a small one that would pass
            // a size check. Up to (most - 9) / 10, one more digit fits whatever it is.
            length = length > (most - 9) / 10 ? most : length * 10 + std::uint64_t(digit - '0');
        }
        if (m_lengthGiven && length != m_length)
            m_refusal = 400;
        m_lengthGiven = true;
        m_length = length;
    });
}

// Chunks once, and last: any other coding is one the server does not undo.
void BodyFraming::codings(std::string_view value) {
    elements(value, [this](std::string_view element) {
        ++m_codings;
        // Overwritten by each element, so in the end it speaks for the last coding named, across
        // several lines too.
        m_chunkedLast = sameLetters(element, "chunked");
        if (!m_chunkedLast)
            m_otherCoding = true;
    });
}

bool BodyFraming::chunkSize(std::string_view line) {
    std::size_t digits = 0;
    m_left = 0;
    for (; digits < line.size() && std::isxdigit(static_cast<unsigned char>(line[digits])); ++digits) {
        // Fifteen hex digits make 60 bits, so m_left cannot overflow. A sixteenth is refused, even
        // behind leading zeros.
        if (digits == 15)
            return false;
        const char c = char(std::tolower(static_cast<unsigned char>(line[digits])));
        // For "1A", m_left goes from 1 to 1 * 16 + 10 = 26.
        m_left = m_left * 16 + std::uint64_t(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    // What follows the size is nothing or its extensions.
    const std::string_view rest = trimmed(line.substr(digits));
    return digits > 0 && (rest.empty() || rest.front() == ';');
}

// Chunks go round Size, Data and DataEnd until a size of 0 leads to Trailer, where an empty line
// ends the body. A chunk "abc" travels as the line "3", "abc" and a CR LF, then the line "0" and
// an empty line: 13 bytes taken, 3 appended.
BodyFraming::Scan BodyFraming::decode(std::string_view wire, std::size_t &taken, std::string &content) {
    taken = 0;
    switch (m_kind) {
    case Kind::None:
        return Scan::Whole;
    case Kind::Length: {
        taken = std::size_t(std::min<std::uint64_t>(m_left, wire.size()));
        content.append(wire.substr(0, taken));
        m_left -= taken;
        return m_left == 0 ? Scan::Whole : Scan::Partial;
    }
    case Kind::Chunked:
        break;
    }
    for (;;) {
        const std::string_view rest = wire.substr(taken);
        if (m_step == Step::Data) {
            const std::size_t part = std::size_t(std::min<std::uint64_t>(m_left, rest.size()));
            content.append(rest.substr(0, part));
            taken += part;
            m_left -= part;
            if (m_left > 0)
                return Scan::Partial;
            m_step = Step::DataEnd;
            continue;
        }
        if (m_step == Step::DataEnd) {
            // A lone CR may be the first half of the pair, so it is left untaken for the next
            // call; any other byte is already wrong.
            if (rest.size() < 2)
                return rest.empty() || rest.front() == '\r' ? Scan::Partial : Scan::Malformed;
            if (!rest.starts_with("\r\n"))
                return Scan::Malformed;
            taken += 2;
            m_step = Step::Size;
            continue;
        }
        const std::size_t lineEnd = rest.find('\n');
        // The unfinished line is not counted in `taken`, so the caller has to offer it again with
        // what follows. The bound ends the wait for an LF that does not come.
        if (lineEnd == std::string_view::npos)
            return rest.size() > MaxLine ? Scan::Malformed : Scan::Partial;
        std::string_view line = rest.substr(0, lineEnd);
        if (!line.ends_with('\r') || line.size() > MaxLine)
            return Scan::Malformed;
        line.remove_suffix(1);
        taken += lineEnd + 1;
        if (m_step == Step::Trailer) {
            if (line.empty())
                return Scan::Whole;
            continue;
        }
        if (!chunkSize(line))
            return Scan::Malformed;
        // The chunk of size 0 has no data and no CR LF of its own, so DataEnd is passed over.
        m_step = m_left == 0 ? Step::Trailer : Step::Data;
    }
}

std::string BodyFraming::unchunked(std::string_view head, std::uint64_t length) {
    std::string rewritten;
    rewritten.reserve(head.size() + 32);
    for (std::size_t at = 0; at < head.size();) {
        // For a last line without an LF, find() gives npos and the minimum makes `end` the head's
        // size.
        const std::size_t end = std::min(head.find('\n', at), head.size() - 1) + 1;
        const std::string_view line = head.substr(at, end - at);
        at = end;
        // The empty line is dropped here and added again below, since the new Content-Length has
        // to stand before it.
        if (line == "\r\n")
            break;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !sameLetters(trimmed(line.substr(0, colon)), "transfer-encoding"))
            rewritten.append(line);
    }
    return rewritten + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}
