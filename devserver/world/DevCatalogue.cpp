/*
 * Answers questions about funds with reads alone, keeping no state between calls. Each function
 * runs one query or looks into the reference data, then turns the columns into the types callers
 * use: prices into cents, ISO text into dates. An unknown fund or manager gives nullopt from
 * fund() and manager(), whereas recommended() returns a value with empty fields, so its callers
 * must already know the code exists.
 */
#include "devserver/world/DevCatalogue.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

namespace {

using JsonField::field;

} // namespace

std::optional<DevCatalogue::Fund> DevCatalogue::fund(const DevWorld &world, const QString &code) {
    const QJsonObject row =
        world.row("SELECT name, pinyin, type, money_type, risk_level, fee_rate, old_rate, discount, min_price, "
                  "max_price, status, company, last_rise, week_rise, month_rise, year_income, (SELECT "
                  "group_concat(name, '、') FROM (SELECT managers.name FROM fund_managers JOIN managers ON "
                  "managers.id = manager WHERE code = ?1 ORDER BY seq)) AS managers, (SELECT net FROM fund_nets "
                  "WHERE code = ?1 ORDER BY day DESC LIMIT 1) AS net, (SELECT max(day) FROM fund_nets WHERE code "
                  "= ?1) AS net_day FROM funds WHERE code = ?1",
                  {code});
    if (row.isEmpty())
        return std::nullopt;
    // A fund without net values has null here, which becomes an empty string and not a price of
    // zero.
    const QJsonValue net = row.value(QLatin1String("net"));
    return Fund{.code = code,
                .name = field(row, "name"),
                .pinyin = field(row, "pinyin"),
                .type = field(row, "type"),
                .moneyType = field(row, "money_type"),
                .riskLevel = field(row, "risk_level"),
                .feeRate = field(row, "fee_rate"),
                .oldRate = field(row, "old_rate"),
                .discount = field(row, "discount"),
                .minPrice = DevMoney::hundredths(field(row, "min_price")),
                .maxPrice = DevMoney::hundredths(field(row, "max_price")),
                .status = field(row, "status"),
                .company = field(row, "company"),
                .lastRise = field(row, "last_rise"),
                .weekRise = field(row, "week_rise"),
                .monthRise = field(row, "month_rise"),
                .yearIncome = field(row, "year_income"),
                .managers = field(row, "managers"),
                .net = net.isDouble() ? DevMoney::fourDecimals(net.toDouble()) : QString(),
                .netDay = QDate::fromString(field(row, "net_day"), Qt::ISODate)};
}

bool DevCatalogue::exists(const DevWorld &world, const QString &code) {
    // A found row yields "1", so only a missing fund reads as null.
    return !world.text("SELECT 1 FROM funds WHERE code = ?", {code}).isNull();
}

DevCatalogue::Recommended DevCatalogue::recommended(const DevWorld &world, const QString &code) {
    const QJsonObject row =
        world.row("SELECT name, company, money_type, year_income, discount, (SELECT managers.career FROM "
                  "fund_managers JOIN managers ON managers.id = manager WHERE fund_managers.code = funds.code "
                  "ORDER BY seq LIMIT 1) AS career FROM funds WHERE code = ?",
                  {code});
    // The career date is that of the manager with the lowest `seq`; a fund without managers gets
    // an invalid date.
    return {.name = field(row, "name"),
            .company = field(row, "company"),
            .moneyType = field(row, "money_type"),
            .yearIncome = field(row, "year_income"),
            .discount = field(row, "discount"),
            .career = QDate::fromString(field(row, "career"), Qt::ISODate)};
}

std::optional<DevCatalogue::Manager> DevCatalogue::manager(const DevWorld &world, const QString &code,
                                                           const QString &managerId) {
    // The join ties the manager to this fund, so one who exists but runs only other funds is not
    // found.
    const QJsonObject row =
        world.row("SELECT managers.name, managers.career, managers.resume FROM managers "
                  "JOIN fund_managers ON fund_managers.manager = managers.id WHERE managers.id = ? AND "
                  "fund_managers.code = ?",
                  {managerId, code});
    if (row.isEmpty())
        return std::nullopt;
    return Manager{.name = field(row, "name"),
                   .career = QDate::fromString(field(row, "career"), Qt::ISODate),
                   .resume = field(row, "resume")};
}

QString DevCatalogue::typeName(const DevWorld &world, const QString &type, const QString &moneyType) {
    if (moneyType == QLatin1String("2"))
        return QStringLiteral("保本型");
    // A type the reference does not list falls through empty objects to an empty name.
    return world.reference(QStringLiteral("fundTypes"))
        .toObject()
        .value(type)
        .toObject()
        .value(QLatin1String("name"))
        .toString();
}

QString DevCatalogue::picture(quint16 webPort, const QString &path) {
    // An empty path stays empty, so callers can still tell that there is no picture. The path is
    // filled in last, so a "%1" inside it is left as it is.
    return path.isEmpty() ? QString() : QStringLiteral("http://127.0.0.1:%1/%2").arg(webPort).arg(path);
}
