#pragma once

#include <QString>

// The development server's stand-in for WeChat's authorisation: when a WeChat user agrees to sign in to the app, it
// hands the app a credential, a token issued for that user's openId. A WeChat sign-in is taken only with a token
// issued here for the openId it names. The openIds are its own, random, and say nothing of a phone number; tokens
// are signed with a key of the running server's own, so they end with it, as a real authorisation does in time.
namespace DevWeChat {

struct Credential {
    QString token;
    QString openId;
};

// A WeChat user the world has not met: a new openId and a token for it.
Credential authoriseNewUser();
// The WeChat user of `openId` agrees again.
Credential authorise(const QString &openId);
// Whether `token` was issued for `openId`.
bool issued(const QString &token, const QString &openId);
QString newOpenId();

} // namespace DevWeChat
