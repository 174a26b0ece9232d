/*
 * Turns a POST body, handed over piece by piece by httplib's content reader, into the params and
 * files of a request. read() first refuses a coding the library cannot undo, then picks
 * readParts() for a multipart form and readForm() for the rest. Both gather the body in locals
 * under the given limits and fill the request once the reader has finished, so a refused body
 * leaves it untouched. A flag kept beside the reader's result tells a body that is too large from
 * a malformed one.
 */
#include "devserver/http/BodyFields.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// The content codings httplib undoes, as it was built.
bool known(std::string coding) {
    // Codings compare without regard to case, so GZIP matches gzip; the unsigned char keeps a
    // negative value out of std::tolower.
    std::transform(coding.begin(), coding.end(), coding.begin(), [](unsigned char c) { return std::tolower(c); });
    return coding.empty()
#ifdef CPPHTTPLIB_ZLIB_SUPPORT
           || coding == "gzip" || coding == "deflate"
#endif
#ifdef CPPHTTPLIB_BROTLI_SUPPORT
           || coding == "br"
#endif
        ;
}

} // namespace

bool BodyFields::carried(const httplib::Request &req) {
    return req.has_header("Transfer-Encoding") || req.get_header_value<uint64_t>("Content-Length") > 0;
}

BodyFields::Outcome BodyFields::read(const httplib::Request &req, const httplib::ContentReader &reader,
                                     const DevHttp::BodyLimits &limits, DevHttp::Request &request) {
    // A coding has to match whole, so "gzip, br" on one line is refused. A second header line is
    // refused too, because the lookup reads the first alone.
    if (!known(req.get_header_value("Content-Encoding")) || req.get_header_value_count("Content-Encoding") > 1)
        return Outcome::UnknownCoding;
    return req.is_multipart_form_data() ? readParts(reader, limits, request) : readForm(req, reader, limits, request);
}

BodyFields::Outcome BodyFields::readForm(const httplib::Request &req, const httplib::ContentReader &reader,
                                         const DevHttp::BodyLimits &limits, DevHttp::Request &request) {
    std::string body;
    bool fits = true;
    // A compressed body's content is held to the bound of its bytes on the wire.
    const bool read = reader([&](const char *data, size_t length) {
        // Checked before the append, so the buffer stays within limits.form: with a limit of 100
        // and 80 held, a piece of 30 stops the reader.
        fits = body.size() + length <= size_t(limits.form);
        if (fits)
            body.append(data, length);
        return fits;
    });
    // The reader also fails when the callback stops it, so fits tells whether the bound or the
    // body itself was the cause.
    if (!read)
        return fits ? Outcome::Malformed : Outcome::TooLarge;
    // Matching the start lets a charset parameter follow. A body of another type is still read to
    // its end, and gives Read with no fields.
    if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") == 0) {
        httplib::Params fields;
        httplib::detail::parse_query_text(body, fields);
        for (const auto &[key, value] : fields)
            request.params.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    return Outcome::Read;
}

BodyFields::Outcome BodyFields::readParts(const httplib::ContentReader &reader, const DevHttp::BodyLimits &limits,
                                          DevHttp::Request &request) {
    struct Part {
        std::string name;
        std::string fileName;
        std::string content;
        bool tooLarge = false;
    };
    std::vector<Part> parts;
    size_t total = 0;
    bool fits = true;
    const bool read = reader(
        [&](const httplib::MultipartFormData &header) {
            // What is held of a part's head counts with its content, whatever the body's encoding.
            total += header.name.size() + header.filename.size();
            // The count is tested before the part is added, so exactly limits.parts parts fit.
            fits = parts.size() < size_t(limits.parts) && total <= size_t(limits.multipart);
            if (fits)
                parts.push_back({header.name, header.filename, {}, false});
            return fits;
        },
        [&](const char *data, size_t length) {
            total += length;
            if (total > size_t(limits.multipart))
                fits = false;
            if (parts.empty() || !fits)
                return false;
            Part &part = parts.back();
            const bool text = part.fileName.empty();
            if (!part.tooLarge && part.content.size() + length > size_t(text ? limits.form : limits.file)) {
                // A file beyond the limit is only marked so; a text field beyond it refuses the body.
                part.tooLarge = true;
                fits = !text;
                // With a file limit of 100, pieces of 60 and 60 mark the file at the second and
                // free the first here; later pieces are skipped but still count towards total.
                std::string().swap(part.content);
            }
            if (!part.tooLarge)
                part.content.append(data, length);
            return fits;
        });
    if (!fits)
        return Outcome::TooLarge;
    // A body that is no multipart form, or one without a part, holds nothing to read.
    if (!read || parts.empty())
        return Outcome::Malformed;
    for (const Part &part : parts) {
        if (part.fileName.empty())
            request.params.insert(QString::fromStdString(part.name), QString::fromStdString(part.content));
        else
            request.files.append({QString::fromStdString(part.name), QString::fromStdString(part.fileName),
                                  QByteArray::fromStdString(part.content), part.tooLarge});
    }
    return Outcome::Read;
}
