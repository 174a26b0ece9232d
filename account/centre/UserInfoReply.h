#pragma once

#include <QJsonObject>
#include <QString>

class User;

// The "account/userInfo" reply as the personal centre, the profile editor and the payment screens copy it into the
// signed-in user.
namespace UserInfoReply {

inline const QString DefaultSign = QStringLiteral("投资的第一原则：不要赔钱！");

// The key's value as text; `replacement` when it is missing, null or empty. A number becomes its decimal text.
QString text(const QJsonObject &object, const QString &key, const QString &replacement = QString());
// The details the payment screens take: name, picture, identity number, phone, card, bank and assets; each missing
// key empties its field. The session archive is left as it is.
void copyPaymentDetails(const QJsonObject &result, User *user);
void copyIntoUser(const QJsonObject &result, User *user);

} // namespace UserInfoReply
