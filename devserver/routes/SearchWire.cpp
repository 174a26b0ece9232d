/*
 * Turns search hits into the JSON arrays a reply carries, one object per hit and in the order
 * given. The three converters work alone and keep no state between calls; users() also needs the
 * web port, to build picture addresses. An empty list gives an empty array and no hit is left out,
 * so filtering, ranking and paging have to be done before a list comes here.
 */
#include "devserver/routes/SearchWire.h"

#include "devserver/world/DevCatalogue.h"

#include <QJsonObject>

namespace {

// Yes-or-no fields go out as the strings "1" and "0", not as JSON booleans.
QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The fund's code is written under three keys, "fund_id", "code" and "fCode", which must stay
// equal. The labels become a nested array, empty when the fund has none.
QJsonArray SearchWire::funds(const QList<DevSearch::Fund> &funds) {
    QJsonArray hits;
    for (const DevSearch::Fund &fund : funds)
        hits.append(QJsonObject{{QStringLiteral("fund_id"), fund.code},
                                {QStringLiteral("code"), fund.code},
                                {QStringLiteral("fCode"), fund.code},
                                {QStringLiteral("fund_name"), fund.name},
                                {QStringLiteral("fund_name_pinyin"), fund.pinyin},
                                {QStringLiteral("fund_type"), fund.type},
                                {QStringLiteral("fund_type_first_name"), fund.typeName},
                                {QStringLiteral("fund_type_second_name"), fund.subtypeName},
                                {QStringLiteral("manager_name"), fund.managers},
                                {QStringLiteral("ta_name"), fund.company},
                                {QStringLiteral("level"), fund.riskLevel},
                                {QStringLiteral("notion"), fund.subjectName},
                                {QStringLiteral("fund_money_type"), fund.moneyType},
                                {QStringLiteral("label"), QJsonArray::fromStringList(fund.labels)},
                                {QStringLiteral("isAdd"), flag(fund.watched)}});
    return hits;
}

QJsonArray SearchWire::programmes(const QList<DevSearch::Programme> &programmes) {
    QJsonArray hits;
    for (const DevSearch::Programme &programme : programmes)
        hits.append(QJsonObject{{QStringLiteral("programme_id"), programme.id},
                                {QStringLiteral("name"), programme.name},
                                {QStringLiteral("descriptions"), programme.descriptions},
                                {QStringLiteral("name_pinyin"), programme.pinyin},
                                {QStringLiteral("isAdd"), flag(programme.watched)}});
    return hits;
}

// The relation is a number in the hit but goes out as text. The stored avatar is not sent as it
// stands: DevCatalogue::picture() makes it an address on `webPort`.
QJsonArray SearchWire::users(const QList<DevSearch::User> &users, quint16 webPort) {
    QJsonArray hits;
    for (const DevSearch::User &user : users)
        hits.append(QJsonObject{{QStringLiteral("user_id"), user.id},
                                {QStringLiteral("nickname"), user.nickname},
                                {QStringLiteral("headimgurl"), DevCatalogue::picture(webPort, user.avatar)},
                                {QStringLiteral("level"), user.level},
                                {QStringLiteral("is_follow"), QString::number(user.relation)}});
    return hits;
}
