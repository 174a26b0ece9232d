#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class DevWorld;

// The world's funds as the lists and the site's pages choose and order them, each list in the world's order unless
// it says another.
namespace FundLists {

// A fund with what the lists and their filter read of it: its row's figures, its facts and its first manager.
struct Listed {
    QString code;
    QString name;
    // Its holdings' type and the filter's tags of it.
    QString type;
    QString subtype;
    QString subject;
    QString style;
    // "0" an ordinary fund, "1" a money fund, "2" a guaranteed fund.
    QString moneyType;
    // In percent as the world keeps them; empty where the world has no figure.
    QString yearIncome;
    QString monthRise;
    // In yuan.
    double scale = 0;
    // The first manager's sex as the world writes it ("1" a man, "2" a woman) and their first day in the trade.
    QString managerSex;
    QDate managerCareer;
};
QList<Listed> withFacts(const DevWorld &world);
// The funds of withFacts() given the figures they have now, which the series move, where their facts do not; false,
// and the funds left as they were, when the world holds other funds than those.
bool refreshFigures(const DevWorld &world, QList<Listed> &funds);
// Up to `count` funds of the subject, the style or the type (an empty one matches none), the best year first.
QStringList bestOf(const DevWorld &world, const QString &subject, const QString &style, const QString &type, int count);
// Up to `count` ordinary funds of the risk levels from `lowest` to `highest`, the best year first.
QStringList ranked(const DevWorld &world, int lowest, int highest, int count);
struct Founded {
    QString code;
    QDate founded;
};
// The `count` funds founded last.
QList<Founded> newest(const DevWorld &world, int count);
QStringList guaranteed(const DevWorld &world);
// How many funds a company runs and their size in yuan.
struct CompanySize {
    int funds = 0;
    double scale = 0;
};
CompanySize companySize(const DevWorld &world, const QString &company);
// Up to `count` of the company's funds, the largest first.
QStringList largestOf(const DevWorld &world, const QString &company, int count);
QStringList runBy(const DevWorld &world, const QString &managerId);

} // namespace FundLists
