#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

class DevWorld;

// What the development world says about a fund.
namespace DevCatalogue {

// The fund's row with its latest net value ("net", "net_day") and managers ("managers", joined by "、"); empty
// when the world has no such fund.
QJsonObject fund(const DevWorld &world, const QString &code);

// What the recommendations tell of a fund: its year's rise and fee discount as the world keeps them, and its first
// manager's first day in the trade.
struct Recommended {
    QString name;
    QString company;
    QString moneyType;
    QString yearIncome;
    QString discount;
    QDate career;
};
Recommended recommended(const DevWorld &world, const QString &code);

struct Manager {
    QString name;
    // Their first day in the trade.
    QDate career;
    QString resume;
};
// The manager when they run the fund; none otherwise.
std::optional<Manager> manager(const DevWorld &world, const QString &code, const QString &managerId);

// The fund's type as its pages name it: a guaranteed fund (money type "2") is one whatever its holdings' type.
QString typeName(const DevWorld &world, const QString &type, const QString &moneyType);

// A picture of the web port: "img/avatar1.png" becomes "http://127.0.0.1:port/img/avatar1.png".
QString picture(quint16 webPort, const QString &path);

} // namespace DevCatalogue
