#pragma once

#include <QDate>
#include <QString>

#include <optional>

class DevWorld;

// What the development world says about a fund.
namespace DevCatalogue {

// A fund as the world holds it, with its latest net value and its managers. Rates and rises are in percent as the
// world keeps them, each empty where the world has no figure.
struct Fund {
    QString code;
    QString name;
    QString pinyin;
    // Its holdings' type, a key of the reference's fund types.
    QString type;
    // "0" an ordinary fund, "1" a money fund, "2" a guaranteed fund.
    QString moneyType;
    QString riskLevel;
    // The purchase fee paid and before the discount, and the discount ("1折").
    QString feeRate;
    QString oldRate;
    QString discount;
    // The smallest and largest buy, in cents.
    qint64 minPrice = 0;
    qint64 maxPrice = 0;
    QString status;
    QString company;
    QString lastRise;
    QString weekRise;
    QString monthRise;
    QString yearIncome;
    // Joined by "、".
    QString managers;
    // "1.2345", and its day; empty and invalid while the fund has no net value.
    QString net;
    QDate netDay;

    bool isMoneyFund() const { return moneyType == QLatin1String("1"); }
};
// None when the world has no such fund.
std::optional<Fund> fund(const DevWorld &world, const QString &code);
bool exists(const DevWorld &world, const QString &code);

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
