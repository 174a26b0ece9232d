#pragma once

#include "devserver/http/DevHttp.h"
#include "devserver/world/DevAccounts.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Who a request comes from, read from the "userId" and "userAuthStr" it carries, and the private paths' guards.
namespace SignedIn {

// The account whose "userId" and "userAuthStr" the request carries, or null when the pair does not match.
DevAccounts::Account *account(DevAccounts &accounts, const DevHttp::Request &request);
// The signed-in account the request's "userAuthStr" belongs to, whichever user the request asks about.
DevAccounts::Account *asker(DevAccounts &accounts, const DevHttp::Request &request);
// The reply a private path gives when its id/auth pair is missing or wrong.
DevHttp::Reply refusal();

// The refusal of a proof as it was tried: `code` with `wrong`, or, while the source must wait after too many wrong
// ones, with how long, saying that `what` was wrong too often; nothing when it was right.
std::optional<DevHttp::Reply> proofRefusal(const DevAccounts::Tried &tried, const QString &code, const QString &wrong,
                                           const QString &what);
// The refusal of a request whose `key` is not the account's password of that kind (proofRefusal()).
std::optional<DevHttp::Reply> passwordRefusal(DevAccounts &accounts, DevAccounts::Account &account,
                                              DevAccounts::Secret secret, const DevHttp::Request &request,
                                              const QString &key, const QString &code, const QString &wrong);

using Answer = std::function<DevHttp::Reply(DevAccounts::Account &account, const DevHttp::Request &request)>;
// A private path's route: answered for the signed-in account, anyone else gets refusal().
DevHttp::Handler handler(std::shared_ptr<DevAccounts> accounts, Answer answer);
// A route answered only for the signed-in account whose trade password the request carries under `key`.
DevHttp::Handler trader(std::shared_ptr<DevAccounts> accounts, const QString &key, Answer answer);

} // namespace SignedIn
