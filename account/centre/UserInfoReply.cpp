/*
 * Fills a User from a JSON reply by walking tables that pair each reply key with a QString member
 * pointer, so one loop serves them all. The full copy runs the payment copy first, then adds the
 * profile fields and puts defaults where an empty value would not do.
 */
#include "account/centre/UserInfoReply.h"

#include "core/session/User.h"
#include "core/toolbox/Utils.h"

#include <initializer_list>
#include <utility>

namespace UserInfoReply {

QString text(const QJsonObject &object, const QString &key, const QString &replacement) {
    return Utils::getNotNilString(object.value(key).toVariant(), replacement);
}

namespace {

// Each key's text into its field of the user; a missing key empties the field.
void copyPlain(const QJsonObject &result, User *user,
               std::initializer_list<std::pair<const char *, QString User::*>> fields) {
    for (const auto &[key, field] : fields)
        user->*field = text(result, QString::fromLatin1(key));
}

} // namespace

void copyPaymentDetails(const QJsonObject &result, User *user) {
    copyPlain(result, user,
              {{"nickname", &User::nick},
               {"headimgurl", &User::headimg},
               {"id_number", &User::id_card},
               {"user_mobile", &User::phone},
               {"card_no", &User::bank_card},
               {"user_name", &User::um_account_name},
               {"bank_name", &User::bank_name},
               {"assets", &User::assets}});
}

// The order matters for assets: copyPaymentDetails empties it when the key is missing, and the
// later line turns that into "0".
void copyIntoUser(const QJsonObject &result, User *user) {
    copyPaymentDetails(result, user);
    copyPlain(result, user,
              {{"followCnt", &User::followCnt}, {"sex", &User::sex}, {"person_sign", &User::person_sign}});
    const QString zero = QStringLiteral("0");
    user->fansCnt = text(result, QStringLiteral("fansCnt"), zero);
    user->publicCnt = text(result, QStringLiteral("publicCnt"), zero);
    user->assets = text(result, QStringLiteral("assets"), zero);
    user->risk_level = text(result, QStringLiteral("risk_level"), zero);
    // Tested after the copy, so a missing, null or empty signature ends up as the default
    // sentence.
    if (user->person_sign.isEmpty())
        user->person_sign = DefaultSign;
}

} // namespace UserInfoReply
