#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class DevWorld;

// The world's programmes: their rows ("id", "name", "introduction", "descriptions", "deadline", "risk_level",
// "year_rate", "drawdown", "min_price", "buyers") and the funds each holds.
namespace DevProgrammes {

bool exists(const DevWorld &world, const QString &id);
// Empty when the world has no such programme.
QJsonObject find(const DevWorld &world, const QString &id);
// The programmes open to new buyers, of one risk level or, for 0, of every level, in the world's order. Those closed
// to them open on their own page but are left out of the lists.
QList<QJsonObject> listed(const DevWorld &world, int riskLevel = 0);
// The programme's funds in its order, each with its code, name, money type ("money_type") and weight.
QList<QJsonObject> funds(const DevWorld &world, const QString &id);

// Twenty generated programmes per risk level after the written ones, each shaped after one of the first three.
void addGenerated(DevWorld &world);

} // namespace DevProgrammes
