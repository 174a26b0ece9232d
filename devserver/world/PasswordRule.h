#pragma once

#include <QString>

// The one rule of each kind of password, wherever one is set (sign-up, reset, change): a password that breaks it is
// refused, and the one it was to replace still holds.
namespace PasswordRule {

// A sign-in password: 6 to 18 letters, digits and the punctuation the app's own check lets through.
bool isSignInPassword(const QString &password);
// A trade password: six digits.
bool isTradePassword(const QString &password);

} // namespace PasswordRule
