#pragma once

#include "devserver/http/DevHttp.h"

#include <httplib.h>

// A POST's body read into its request's fields and files as it comes: a form's fields, or a multipart body's text
// fields and files, held to the body's limits, and nothing of a body refused kept.
class BodyFields {
public:
    enum class Outcome { Read, TooLarge, Malformed, UnknownCoding };

    // The request carries a body: a length or chunks.
    static bool carried(const httplib::Request &req);
    static Outcome read(const httplib::Request &req, const httplib::ContentReader &reader,
                        const DevHttp::BodyLimits &limits, DevHttp::Request &request);

private:
    static Outcome readForm(const httplib::Request &req, const httplib::ContentReader &reader,
                            const DevHttp::BodyLimits &limits, DevHttp::Request &request);
    static Outcome readParts(const httplib::ContentReader &reader, const DevHttp::BodyLimits &limits,
                             DevHttp::Request &request);
};
