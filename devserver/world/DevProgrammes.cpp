#include "devserver/world/DevProgrammes.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonArray>
#include <QStringList>

using JsonField::field;

bool DevProgrammes::exists(const DevWorld &world, const QString &id) {
    return !world.text(QStringLiteral("SELECT id FROM programmes WHERE id = ?"), {id}).isNull();
}

QJsonObject DevProgrammes::find(const DevWorld &world, const QString &id) {
    return world.row(QStringLiteral("SELECT * FROM programmes WHERE id = ?"), {id});
}

QList<QJsonObject> DevProgrammes::listed(const DevWorld &world, int riskLevel) {
    if (riskLevel)
        return world.rows(QStringLiteral("SELECT * FROM programmes WHERE listed AND risk_level = ? ORDER BY seq"),
                          {riskLevel});
    return world.rows(QStringLiteral("SELECT * FROM programmes WHERE listed ORDER BY seq"));
}

QList<QJsonObject> DevProgrammes::funds(const DevWorld &world, const QString &id) {
    return world.rows(
        QStringLiteral("SELECT funds.code, funds.name, funds.money_type, weight FROM programme_funds JOIN funds ON "
                       "funds.code = programme_funds.code WHERE programme = ? ORDER BY programme_funds.seq"),
        {id});
}

void DevProgrammes::addGenerated(DevWorld &world) {
    const QStringList houses{QStringLiteral("澄岚"), QStringLiteral("青屿"), QStringLiteral("明湾"),
                             QStringLiteral("远帆"), QStringLiteral("禾丰")};
    const QStringList styles{QStringLiteral("安享"), QStringLiteral("均衡"), QStringLiteral("进取")};
    const QList<QJsonObject> templates =
        world.rows(QStringLiteral("SELECT * FROM programmes WHERE id IN ('1001', '1002', '1003') ORDER BY id"));
    if (templates.size() != 3)
        return;
    world.transaction([&] {
        for (int i = 0; i < 60; ++i) {
            const QJsonObject &shape = templates.at(i % 3);
            QJsonArray funds;
            for (const QJsonObject &part : DevProgrammes::funds(world, field(shape, "id")))
                funds.append(QJsonArray{part.value(QLatin1String("code")), part.value(QLatin1String("weight"))});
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
