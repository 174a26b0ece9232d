#pragma once

#include "devserver/http/DevHttp.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/site/PageTable.h"
#include "devserver/world/DevAccounts.h"

#include <QLatin1String>

#include <cstddef>
#include <memory>

// A family of routes as tables of named answers: each row a path, the function that answers it and what it does. The
// family's shared state (its `Context`) is handed to every answer.
namespace RouteTable {

// An open route is answered as a page is.
template <typename Context> using Answer = PageTable::Answer<Context>;
template <typename Context>
using AccountAnswer = DevHttp::Reply (*)(Context &context, DevAccounts::Account &account,
                                         const DevHttp::Request &request);

// Answered for anyone.
template <typename Context> struct Open {
    const char *path;
    Answer<Context> answer;
    DevHttp::Kind kind = DevHttp::Kind::Read;
};

// Answered for the signed-in account alone; anyone else gets SignedIn::refusal().
template <typename Context> struct Private {
    const char *path;
    AccountAnswer<Context> answer;
    DevHttp::Kind kind = DevHttp::Kind::Read;
};

// A change answered for the signed-in account whose trade password the request carries under `passwordKey`.
template <typename Context> struct Trade {
    const char *path;
    const char *passwordKey;
    AccountAnswer<Context> answer;
};

template <typename Context>
SignedIn::Answer accountHandler(std::shared_ptr<Context> context, AccountAnswer<Context> answer) {
    return [context = std::move(context), answer](DevAccounts::Account &account, const DevHttp::Request &request) {
        return answer(*context, account, request);
    };
}

template <typename Context, std::size_t N>
void install(DevHttp &server, const std::shared_ptr<Context> &context, const Open<Context> (&routes)[N]) {
    for (const Open<Context> &route : routes)
        server.route(QLatin1String(route.path), PageTable::handler(context, route.answer), route.kind);
}

template <typename Context, std::size_t N>
void install(DevHttp &server, const std::shared_ptr<DevAccounts> &accounts, const std::shared_ptr<Context> &context,
             const Private<Context> (&routes)[N]) {
    for (const Private<Context> &route : routes)
        server.route(QLatin1String(route.path), SignedIn::handler(accounts, accountHandler(context, route.answer)),
                     route.kind);
}

template <typename Context, std::size_t N>
void install(DevHttp &server, const std::shared_ptr<DevAccounts> &accounts, const std::shared_ptr<Context> &context,
             const Trade<Context> (&routes)[N]) {
    for (const Trade<Context> &route : routes)
        server.route(
            QLatin1String(route.path),
            SignedIn::trader(accounts, QLatin1String(route.passwordKey), accountHandler(context, route.answer)),
            DevHttp::Kind::Change);
}

} // namespace RouteTable
