/*
 * Answers each list with one query on the funds table, joined where needed to their facts or
 * managers, and keeps no state of its own. Most of the functions return bare codes, in the order
 * of the query. withFacts() and refreshFigures() form a pair: the first builds the full list, and
 * the second renews its two moving figures in place, which works only while both queries select
 * and order the same funds.
 */
#include "devserver/world/FundLists.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

namespace {

using JsonField::field;

QStringList codes(const QList<QJsonObject> &rows) {
    QStringList codes;
    for (const QJsonObject &row : rows)
        codes.append(field(row, "code"));
    return codes;
}

} // namespace

// A fund without a row in fund_facts is left out by the join, while one without a manager stays,
// since the subselects then give null and the career date is invalid. The values fill Listed by
// position, so their order must follow its fields.
QList<FundLists::Listed> FundLists::withFacts(const DevWorld &world) {
    const QList<QJsonObject> rows = world.rows(
        "SELECT code, name, type, subtype, subject, style, money_type, year_income, month_rise, scale, (SELECT "
        "managers.sex FROM fund_managers JOIN managers ON managers.id = manager WHERE fund_managers.code = "
        "funds.code ORDER BY seq LIMIT 1) AS manager_sex, (SELECT managers.career FROM fund_managers JOIN managers "
        "ON managers.id = manager WHERE fund_managers.code = funds.code ORDER BY seq LIMIT 1) AS manager_career "
        "FROM funds JOIN fund_facts USING (code) ORDER BY seq");
    QList<Listed> funds;
    funds.reserve(rows.size());
    for (const QJsonObject &row : rows)
        funds.append({field(row, "code"), field(row, "name"), field(row, "type"), field(row, "subtype"),
                      field(row, "subject"), field(row, "style"), field(row, "money_type"), field(row, "year_income"),
                      field(row, "month_rise"), row.value(QLatin1String("scale")).toDouble(), field(row, "manager_sex"),
                      QDate::fromString(field(row, "manager_career"), Qt::ISODate)});
    return funds;
}

bool FundLists::refreshFigures(const DevWorld &world, QList<Listed> &funds) {
    const QList<QJsonObject> rows =
        world.rows("SELECT code, year_income, month_rise FROM funds JOIN fund_facts USING (code) ORDER BY "
                   "seq");
    if (rows.size() != funds.size())
        return false;
    // All codes are compared before anything is written, so a mismatch halfway leaves the list
    // untouched.
    for (qsizetype n = 0; n < rows.size(); ++n) {
        if (field(rows.at(n), "code") != funds.at(n).code)
            return false;
    }
    for (qsizetype n = 0; n < rows.size(); ++n) {
        funds[n].yearIncome = field(rows.at(n), "year_income");
        funds[n].monthRise = field(rows.at(n), "month_rise");
    }
    return true;
}

// The three conditions are joined by OR, and a fund that meets several is still listed once. The
// cast sorts by number: as text, "9.50" would come before "12.30". Funds without a yearly figure
// are shut out, as the cast would rank them as 0.
QStringList FundLists::bestOf(const DevWorld &world, const QString &subject, const QString &style, const QString &type,
                              int count) {
    // No fund has "-" for any of them.
    const auto orNone = [](const QString &wanted) { return wanted.isEmpty() ? QStringLiteral("-") : wanted; };
    // An empty wish becomes "-" because an empty string would match the funds whose own field is
    // empty.
    return codes(
        world.rows("SELECT code FROM funds JOIN fund_facts USING (code) WHERE year_income <> '' AND (subject = ?1 "
                   "OR style = ?2 OR type = ?3) ORDER BY CAST(year_income AS REAL) DESC, seq LIMIT ?4",
                   {orNone(subject), orNone(style), orNone(type), count}));
}

// Both risk levels are included, so 2 and 4 take in 2, 3 and 4; a `lowest` above `highest` finds
// none. Equal years fall back on the world's order.
QStringList FundLists::ranked(const DevWorld &world, int lowest, int highest, int count) {
    return codes(
        world.rows("SELECT code FROM funds WHERE money_type = '0' AND year_income <> '' AND CAST(risk_level AS "
                   "INTEGER) BETWEEN ? AND ? ORDER BY CAST(year_income AS REAL) DESC, seq LIMIT ?",
                   {lowest, highest, count}));
}

// Funds founded on the same day keep the world's order among themselves.
QList<FundLists::Founded> FundLists::newest(const DevWorld &world, int count) {
    QList<Founded> funds;
    for (const QJsonObject &row : world.rows(

             "SELECT code, founded FROM fund_facts JOIN funds USING (code) ORDER BY founded DESC, seq LIMIT ?",
             {count}))
        funds.append({field(row, "code"), QDate::fromString(field(row, "founded"), Qt::ISODate)});
    return funds;
}

// Reads funds alone, so a fund without facts is listed too.
QStringList FundLists::guaranteed(const DevWorld &world) {
    return codes(world.rows("SELECT code FROM funds WHERE money_type = '2' ORDER BY seq"));
}

// An aggregate without GROUP BY answers one row even for an unknown company: its count is 0 and
// its null sum reads as 0.
FundLists::CompanySize FundLists::companySize(const DevWorld &world, const QString &company) {
    const QJsonObject size = world.row(

        "SELECT count(*) AS funds, sum(scale) AS scale FROM funds JOIN fund_facts USING (code) WHERE company = ?",
        {company});
    return {int(JsonField::integer(size, "funds")), size.value(QLatin1String("scale")).toDouble()};
}

// Chooses from the same funds that companySize() counts.
QStringList FundLists::largestOf(const DevWorld &world, const QString &company, int count) {
    return codes(world.rows(

        "SELECT code FROM funds JOIN fund_facts USING (code) WHERE company = ? ORDER BY scale DESC LIMIT ?",
        {company, count}));
}

// Finds the manager at any place in a fund's team, where withFacts() shows only the first.
QStringList FundLists::runBy(const DevWorld &world, const QString &managerId) {
    return codes(world.rows("SELECT fund_managers.code FROM fund_managers JOIN funds USING (code) "
                            "WHERE manager = ? ORDER BY funds.seq",
                            {managerId}));
}
