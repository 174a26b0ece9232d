#pragma once

#include "devserver/http/DevHttp.h"

#include <QString>

#include <optional>

class DevWorld;

// The first reply to each request key of an account: a state change whose key the account has sent before is
// answered with that reply again. A key is kept a day by the world's clock.
namespace DevRequestKeys {

constexpr qint64 KeptFor = 24 * 60 * 60;

// The first reply to the account's key on `path`, its clock ("systime") as the world's stands now; nothing for a
// key the account has not sent there within a day.
std::optional<DevHttp::Reply> firstReply(const DevWorld &world, const QString &account, const QString &path,
                                         const QString &key);
// Keeps `reply` as the first to the account's key on `path`, and lets go of the keys older than a day.
void keep(DevWorld &world, const QString &account, const QString &path, const QString &key,
          const DevHttp::Reply &reply);

} // namespace DevRequestKeys
