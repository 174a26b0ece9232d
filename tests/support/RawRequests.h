#pragma once

// Whole requests of the API as a client sends them on a connection of its own, for a RawConnection.
#include "tests/support/WorldSession.h"

#include <string>
#include <utility>

namespace RawRequests {

// The world's ready account signs in by its password.
inline std::string signIn() {
    const std::string fields = "user_mobile=13800138000&pwd=abc12345";
    return "POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Connection: close\r\nContent-Length: " +
           std::to_string(fields.size()) + "\r\n\r\n" + fields;
}

// The account uploads an avatar of 100 KB, beyond what the server keeps of a body in memory.
inline std::string avatarUpload(const WorldSession &me) {
    const std::string boundary = "rawrequests";
    std::string body;
    for (const auto &[name, value] : {std::pair{"userId", me.userId}, {"userAuthStr", me.auth}})
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
                value.toStdString() + "\r\n";
    body += "--" + boundary +
            "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"me.png\"\r\nContent-Type: "
            "image/png\r\n\r\n\x89PNG\r\n\x1a\n" +
            std::string(100 * 1024, 'x') + "\r\n--" + boundary + "--\r\n";
    return "POST /account/UploadImage HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=" +
           boundary + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace RawRequests
