#pragma once

#include <QList>
#include <QString>

#include <optional>

class DevWorld;

// The world's programmes and the funds each holds.
namespace DevProgrammes {

// Its rates are percentages, its least buy in yuan.
struct Programme {
    QString id;
    QString name;
    QString introduction;
    QString descriptions;
    QString deadline;
    int riskLevel = 0;
    double yearRate = 0;
    double drawdown = 0;
    double minPrice = 0;
    int buyers = 0;
};
// A fund of a programme and its weight in percent.
struct Part {
    QString code;
    QString name;
    QString moneyType;
    double weight = 0;
};

bool exists(const DevWorld &world, const QString &id);
// Nothing when the world has no such programme.
std::optional<Programme> find(const DevWorld &world, const QString &id);
// The programmes open to new buyers, of one risk level or, for 0, of every level, in the world's order. Those closed
// to them open on their own page but are left out of the lists.
QList<Programme> listed(const DevWorld &world, int riskLevel = 0);
// The programme's funds in its order.
QList<Part> funds(const DevWorld &world, const QString &id);

// Twenty generated programmes per risk level after the written ones, each shaped after one of the first three.
void addGenerated(DevWorld &world);

} // namespace DevProgrammes
