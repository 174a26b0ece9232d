#pragma once

#include <QJsonObject>

class User;

// Copies a sign-in reply's user into the session's User, which starts empty: of whoever was signed in before only the
// phone number the sign-in form was filled with may stay. Someone else signing in ends the previous session first.
// The login password is never part of it.
namespace LoginReply {

enum class Kind { Password, WeChat };

void fillUser(User *user, const QJsonObject &result, Kind kind);

} // namespace LoginReply
