/*
 * Turns rows of the programmes table into Programme values and adds generated programmes to the
 * world. Lookups and listings share programmeOf(), but only listed() asks for the `listed` flag,
 * so exists() and find() also answer for closed programmes. addGenerated() needs the programmes
 * 1001 to 1003 in place first, and copies their texts and funds into the new ones.
 */
#include "devserver/world/DevProgrammes.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

using JsonField::field;

namespace {

DevProgrammes::Programme programmeOf(const QJsonObject &row) {
    return {field(row, "id"),
            field(row, "name"),
            field(row, "introduction"),
            field(row, "descriptions"),
            field(row, "deadline"),
            row.value(QLatin1String("risk_level")).toInt(),
            row.value(QLatin1String("year_rate")).toDouble(),
            row.value(QLatin1String("drawdown")).toDouble(),
            row.value(QLatin1String("min_price")).toDouble(),
            row.value(QLatin1String("buyers")).toInt()};
}

QList<DevProgrammes::Programme> programmesOf(const QList<QJsonObject> &rows) {
    QList<DevProgrammes::Programme> programmes;
    programmes.reserve(rows.size());
    for (const QJsonObject &row : rows)
        programmes.append(programmeOf(row));
    return programmes;
}

} // namespace

bool DevProgrammes::exists(const DevWorld &world, const QString &id) {
    return !world.text("SELECT id FROM programmes WHERE id = ?", {id}).isNull();
}

std::optional<DevProgrammes::Programme> DevProgrammes::find(const DevWorld &world, const QString &id) {
    const QJsonObject row = world.row("SELECT * FROM programmes WHERE id = ?", {id});
    return row.isEmpty() ? std::nullopt : std::optional(programmeOf(row));
}

QList<DevProgrammes::Programme> DevProgrammes::listed(const DevWorld &world, int riskLevel) {
    if (riskLevel)
        return programmesOf(
            world.rows("SELECT * FROM programmes WHERE listed AND risk_level = ? ORDER BY seq", {riskLevel}));
    return programmesOf(world.rows("SELECT * FROM programmes WHERE listed ORDER BY seq"));
}

// A part whose code has no row in funds drops out of the inner join, and its weight is then
// missing from the result.
QList<DevProgrammes::Part> DevProgrammes::funds(const DevWorld &world, const QString &id) {
    QList<Part> parts;
    for (const QJsonObject &row :
         world.rows("SELECT funds.code, funds.name, funds.money_type, weight FROM programme_funds JOIN funds ON "
                    "funds.code = programme_funds.code WHERE programme = ? ORDER BY programme_funds.seq",
                    {id}))
        parts.append({field(row, "code"), field(row, "name"), field(row, "money_type"),
                      row.value(QLatin1String("weight")).toDouble()});
    return parts;
}

// Each i picks a template and a style by i % 3, a house by i % 5 and a number by i / 3 + 1. For i
// = 4 that is id 1105, 禾丰均衡2号组合, shaped after 1002, with risk 2, deadline "1", a year rate of 4 +
// 4 * 1.1 = 8.4 and 78 buyers. Style and number together differ for every i, so no generated name
// repeats.
void DevProgrammes::addGenerated(DevWorld &world) {
    const QStringList houses{QStringLiteral("澄岚"), QStringLiteral("青屿"), QStringLiteral("明湾"),
                             QStringLiteral("远帆"), QStringLiteral("禾丰")};
    const QStringList styles{QStringLiteral("安享"), QStringLiteral("均衡"), QStringLiteral("进取")};
    const QList<QJsonObject> templates =
        world.rows("SELECT * FROM programmes WHERE id IN ('1001', '1002', '1003') ORDER BY id");
    // With fewer than three templates, templates.at(i % 3) would run past the end, so nothing is
    // generated.
    if (templates.size() != 3)
        return;
    world.transaction([&] {
        for (int i = 0; i < 60; ++i) {
            const QJsonObject &shape = templates.at(i % 3);
            QJsonArray funds;
            // The qualified name is needed here, since the local array `funds` hides the function.
            for (const Part &part : DevProgrammes::funds(world, field(shape, "id")))
                funds.append(QJsonArray{part.code, part.weight});
            world.addProgramme({{QStringLiteral("id"), QString::number(1101 + i)},
                                {QStringLiteral("name"), QString(houses.at(i % 5) + styles.at(i % 3) +
                                                                 QStringLiteral("%1号组合").arg(i / 3 + 1))},
                                {QStringLiteral("introduction"), shape.value(QLatin1String("introduction"))},
                                {QStringLiteral("descriptions"), shape.value(QLatin1String("descriptions"))},
                                {QStringLiteral("deadline"), QString::number(i % 4 + 1)},
                                {QStringLiteral("risk"), i % 3 + 1},
                                {QStringLiteral("yearRate"), 4 + (i % 9) * 1.1},
                                {QStringLiteral("drawdown"), shape.value(QLatin1String("drawdown"))},
                                {QStringLiteral("minPrice"), shape.value(QLatin1String("min_price"))},
                                {QStringLiteral("buyers"), 50 + i * 7},
                                {QStringLiteral("funds"), funds}});
        }
    });
}
