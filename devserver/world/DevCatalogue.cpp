#include "devserver/world/DevCatalogue.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

namespace {

using JsonField::field;

} // namespace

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

DevCatalogue::Recommended DevCatalogue::recommended(const DevWorld &world, const QString &code) {
    const QJsonObject row = world.row(
        QStringLiteral("SELECT name, company, money_type, year_income, discount, (SELECT managers.career FROM "
                       "fund_managers JOIN managers ON managers.id = manager WHERE fund_managers.code = funds.code "
                       "ORDER BY seq LIMIT 1) AS career FROM funds WHERE code = ?"),
        {code});
    return {field(row, "name"),        field(row, "company"),  field(row, "money_type"),
            field(row, "year_income"), field(row, "discount"), QDate::fromString(field(row, "career"), Qt::ISODate)};
}

std::optional<DevCatalogue::Manager> DevCatalogue::manager(const DevWorld &world, const QString &code,
                                                           const QString &managerId) {
    const QJsonObject row =
        world.row(QStringLiteral("SELECT managers.name, managers.career, managers.resume FROM managers "
                                 "JOIN fund_managers ON fund_managers.manager = managers.id WHERE managers.id = ? AND "
                                 "fund_managers.code = ?"),
                  {managerId, code});
    if (row.isEmpty())
        return std::nullopt;
    return Manager{field(row, "name"), QDate::fromString(field(row, "career"), Qt::ISODate), field(row, "resume")};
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

QString DevCatalogue::picture(quint16 webPort, const QString &path) {
    return path.isEmpty() ? QString() : QStringLiteral("http://127.0.0.1:%1/%2").arg(webPort).arg(path);
}
