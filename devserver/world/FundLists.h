#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class DevWorld;

// The world's funds as the lists and the site's pages choose and order them, each list in the world's order unless
// it says another.
namespace FundLists {

// Every fund's row with what the lists and their filter read of it: its facts ("scale", "subtype", "subject",
// "style") and its first manager's sex and first day in the trade ("manager_sex", "manager_career").
QList<QJsonObject> withFacts(const DevWorld &world);
// Up to `count` funds of the subject, the style or the type (an empty one matches none), the best year first.
QStringList bestOf(const DevWorld &world, const QString &subject, const QString &style, const QString &type, int count);
// Up to `count` ordinary funds of the risk levels from `lowest` to `highest`, the best year first.
QStringList ranked(const DevWorld &world, int lowest, int highest, int count);
// The `count` funds founded last, each with its "code" and the day it was "founded".
QList<QJsonObject> newest(const DevWorld &world, int count);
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
