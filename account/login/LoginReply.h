#pragma once

#include <QJsonObject>

class User;

// Copies a sign-in reply's user into the session's User. The login password is never part of it.
namespace LoginReply {

enum class Kind { Password, WeChat };

void fillUser(User *user, const QJsonObject &result, Kind kind);

} // namespace LoginReply
