#pragma once

#include "devserver/http/DevHttp.h"

#include <QLatin1String>

#include <cstddef>
#include <memory>

class DevWorld;

// The site's pages as tables of named answers: each row a path and the function that makes its page. The file's
// shared state (its `Context`) is handed to every answer.
namespace PageTable {

template <typename Context> using Answer = DevHttp::Reply (*)(Context &context, const DevHttp::Request &request);

template <typename Context> struct Page {
    const char *path;
    Answer<Context> answer;
};

// What most pages are made from: the server whose API they ask, and the world.
struct Site {
    DevHttp &server;
    DevWorld &world;
};

template <typename Context> DevHttp::Handler handler(std::shared_ptr<Context> context, Answer<Context> answer) {
    return
        [context = std::move(context), answer](const DevHttp::Request &request) { return answer(*context, request); };
}

template <typename Context, std::size_t N>
void install(DevHttp &server, const std::shared_ptr<Context> &context, const Page<Context> (&pages)[N]) {
    for (const Page<Context> &page : pages)
        server.page(QLatin1String(page.path), handler(context, page.answer));
}

} // namespace PageTable
