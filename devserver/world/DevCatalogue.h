#pragma once

#include <QJsonObject>
#include <QString>

class DevWorld;

// What the development world says about a fund, in the shape the routes answer with.
namespace DevCatalogue {

// The fund's row with its latest net value ("net", "net_day") and managers ("managers", joined by "、"); empty
// when the world has no such fund.
QJsonObject fund(const DevWorld &world, const QString &code);
// The fund's row with its first manager's first day in the trade ("career").
QJsonObject withCareer(const DevWorld &world, const QString &code);
// A money fund's latest seven-day yield ("yield7") and income per 10,000 shares ("wan"); empty without any.
QJsonObject latestYield(const DevWorld &world, const QString &code);
// The manager's row ("id", "name", "sex", "career", "resume") when they run the fund; empty otherwise.
QJsonObject manager(const DevWorld &world, const QString &code, const QString &managerId);
// The fund's type as its pages name it: a guaranteed fund (money type "2") is one whatever its holdings' type.
QString typeName(const DevWorld &world, const QString &type, const QString &moneyType);

// A picture of the web port: "img/avatar1.png" becomes "http://127.0.0.1:port/img/avatar1.png".
QString picture(quint16 webPort, const QString &path);

} // namespace DevCatalogue
