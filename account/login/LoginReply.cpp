#include "account/login/LoginReply.h"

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
    user->userAuthStr = text(result, "userAuthStr");
    user->nick = text(result, "nickname").left(NickLimit);
    user->headimg = text(result, "headimgurl");
    user->sex = text(result, "sex");
    user->userId = text(result, "user_id");
    if (kind == Kind::WeChat) {
        user->openId = text(result, "openId");
        user->phone = text(result, "user_mobile");
    }
    user->risk_level = text(result, "risk_level");
    // A reply without the key leaves what is known; null empties it.
    if (result.contains(QLatin1StringView("id_number")))
        user->id_card = text(result, "id_number");
}

} // namespace LoginReply
