#include "devserver/world/DevCatalogue.h"

#include "devserver/world/DevWorld.h"

QJsonObject DevCatalogue::fund(const DevWorld &world, const QString &code) {
    QJsonObject row = world.row(QStringLiteral("SELECT * FROM funds WHERE code = ?"), {code});
    if (row.isEmpty())
        return row;
    row.insert(QStringLiteral("net"), world.fundNet(code));
    row.insert(QStringLiteral("net_day"), world.fundNetDay(code));
    row.insert(
        QStringLiteral("managers"),
        world.text(QStringLiteral("SELECT group_concat(name, '、') FROM (SELECT managers.name FROM fund_managers "
                                  "JOIN managers ON managers.id = manager WHERE code = ? ORDER BY seq)"),
                   {code}));
    return row;
}

QString DevCatalogue::typeName(const DevWorld &world, const QString &type, const QString &moneyType) {
    if (moneyType == QLatin1String("2"))
        return QStringLiteral("保本型");
    return world.reference(QStringLiteral("fundTypes"))
        .toObject()
        .value(type)
        .toObject()
        .value(QLatin1String("name"))
        .toString();
}

bool DevCatalogue::programmeExists(const DevWorld &world, const QString &id) {
    return !world.text(QStringLiteral("SELECT id FROM programmes WHERE id = ?"), {id}).isNull();
}

bool DevCatalogue::watches(const DevWorld &world, const QString &userId, const QString &type, const QString &code) {
    const QString sql = type == QLatin1String("1")
                            ? QStringLiteral("SELECT 1 FROM watch_programmes WHERE user_id = ? AND programme = ?")
                            : QStringLiteral("SELECT 1 FROM watch_funds WHERE user_id = ? AND code = ?");
    return !world.text(sql, {userId, code}).isNull();
}

QString DevCatalogue::picture(quint16 webPort, const QString &path) {
    return path.isEmpty() ? QString() : QStringLiteral("http://127.0.0.1:%1/%2").arg(webPort).arg(path);
}
