/*
 * Rebuilds the session's User from a sign-in reply, field by field. The order matters: the new id
 * is compared with the old one before clear() wipes it.
 */
#include "account/login/LoginReply.h"

#include "account/profile/SignOut.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"

namespace LoginReply {

namespace {

constexpr int NickLimit = 16;

QString text(const QJsonObject &result, const char *key) {
    return Utils::getNotNilString(result.value(QLatin1StringView(key)).toVariant());
}

} // namespace

void fillUser(User *user, const QJsonObject &result, Kind kind) {
    const QString userId = text(result, "user_id");
    // An empty old id means nobody to sign out, and the same id keeps the session.
    if (!user->userId.isEmpty() && user->userId != userId)
        SignOut::forgetSession();
    user->clear();
    // The first-run marker was the previous user's; sign-up sets it again for a new one.
    user->is_first.clear();
    user->userAuthStr = text(result, "userAuthStr");
    user->nick = text(result, "nickname").left(NickLimit);
    user->headimg = text(result, "headimgurl");
    user->sex = text(result, "sex");
    user->userId = userId;
    // After a password sign-in the caller sets the phone itself, from the number it sent.
    if (kind == Kind::WeChat) {
        user->openId = text(result, "openId");
        user->phone = text(result, "user_mobile");
    }
    user->risk_level = text(result, "risk_level");
    user->id_card = text(result, "id_number");
}

} // namespace LoginReply
