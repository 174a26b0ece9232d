#pragma once

#include <QJsonObject>
#include <QString>

class DevWorld;

// What the development world says about a fund and who watches what, in the shape the routes answer with.
namespace DevCatalogue {

// The fund's row with its latest net value ("net", "net_day") and managers ("managers", joined by "、"); empty
// when the world has no such fund.
QJsonObject fund(const DevWorld &world, const QString &code);
// The fund's type as its pages name it: a guaranteed fund (money type "2") is one whatever its holdings' type.
QString typeName(const DevWorld &world, const QString &type, const QString &moneyType);
bool programmeExists(const DevWorld &world, const QString &id);

// Whether `userId` has the fund (type "2") or the programme (type "1") in their watch list.
bool watches(const DevWorld &world, const QString &userId, const QString &type, const QString &code);

// A picture of the web port: "img/avatar1.png" becomes "http://127.0.0.1:port/img/avatar1.png".
QString picture(quint16 webPort, const QString &path);

} // namespace DevCatalogue
