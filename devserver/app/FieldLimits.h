#pragma once

#include "devserver/http/DevHttp.h"

#include <optional>

// The most each field of an API request may hold, checked before any route reads it. The texts people write are held
// to what their screens let them type: a post's title, the text of a post, comment, question or answer, a nickname, a
// motto, a feedback's contact; a request key to the length of one; every other field to a bound no client comes near.
namespace FieldLimits {

// A field beyond its limit, said in words, with nothing of the request done; nothing when every field fits.
std::optional<DevHttp::Reply> refusal(const QString &path, const DevHttp::Request &request);

} // namespace FieldLimits
