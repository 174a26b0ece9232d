#include "devserver/world/DevSearch.h"

#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFundFacts.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonObject>

namespace {

using JsonField::field;

// The name of a tag of the fund filter, at any depth of its tree.
QString tagName(const QJsonValue &tags, const QString &id) {
    for (const QJsonValue &group : tags.toObject()) {
        QList<QJsonArray> levels{group.toArray()};
        while (!levels.isEmpty()) {
            for (const QJsonValue &tag : levels.takeFirst()) {
                if (field(tag.toObject(), "tagid") == id)
                    return field(tag.toObject(), "name");
                levels.append(tag.toObject().value(QLatin1String("child")).toArray());
            }
        }
    }
    return {};
}

// Matches first by the whole field, then by its start; ?1 is the text in capitals.
const char *const Closest = "(upper(%1) = ?1) DESC, (substr(upper(%1), 1, length(?1)) = ?1) DESC";

} // namespace

QJsonArray DevSearch::funds(const QString &searched) const {
    QJsonArray hits;
    if (searched.isEmpty())
        return hits;
    const QJsonValue tags = m_world.reference(QStringLiteral("fundTags"));
    const QList<QJsonObject> rows = m_world.rows(
        QStringLiteral("SELECT code, subtype, subject FROM funds JOIN fund_facts USING (code) WHERE "
                       "instr(code, ?1) OR instr(upper(name), ?1) OR instr(upper(pinyin), ?1) ORDER BY %1, %2, %3, "
                       "seq")
            .arg(QString::fromLatin1(Closest).arg(QLatin1String("code")),
                 QString::fromLatin1(Closest).arg(QLatin1String("name")),
                 QString::fromLatin1(Closest).arg(QLatin1String("pinyin"))),
        {searched.toUpper()});
    for (const QJsonObject &row : rows) {
        const QString code = field(row, "code");
        const QJsonObject fund = DevCatalogue::fund(m_world, code);
        QJsonObject hit{{QStringLiteral("fund_id"), code},
                        {QStringLiteral("code"), code},
                        {QStringLiteral("fCode"), code},
                        {QStringLiteral("fund_name"), field(fund, "name")},
                        {QStringLiteral("fund_name_pinyin"), field(fund, "pinyin")},
                        {QStringLiteral("fund_type"), field(fund, "type")},
                        {QStringLiteral("fund_type_first_name"),
                         DevCatalogue::typeName(m_world, field(fund, "type"), field(fund, "money_type"))},
                        {QStringLiteral("fund_type_second_name"), tagName(tags, field(row, "subtype"))},
                        {QStringLiteral("manager_name"), field(fund, "managers")},
                        {QStringLiteral("ta_name"), field(fund, "company")},
                        {QStringLiteral("level"), field(fund, "risk_level")},
                        {QStringLiteral("notion"), tagName(tags, field(row, "subject"))},
                        {QStringLiteral("fund_money_type"), field(fund, "money_type")},
                        {QStringLiteral("label"), DevFundFacts::labels(m_world, code)}};
        hit.insert(QStringLiteral("isAdd"), watched(DevWatchLists::Kind::Fund, code));
        hits.append(hit);
    }
    return hits;
}

QString DevSearch::watched(DevWatchLists::Kind kind, const QString &id) const {
    return !m_viewer.isEmpty() && DevWatchLists::watches(m_world, m_viewer, kind, id) ? QStringLiteral("1")
                                                                                      : QStringLiteral("0");
}

QJsonArray DevSearch::programmes(const QString &searched) const {
    QJsonArray hits;
    if (searched.isEmpty())
        return hits;
    const QList<QJsonObject> rows = m_world.rows(
        QStringLiteral("SELECT id, name, descriptions, pinyin FROM programmes WHERE instr(upper(name), ?1) OR "
                       "instr(upper(pinyin), ?1) OR instr(upper(descriptions), ?1) ORDER BY %1, %2, seq")
            .arg(QString::fromLatin1(Closest).arg(QLatin1String("name")),
                 QString::fromLatin1(Closest).arg(QLatin1String("pinyin"))),
        {searched.toUpper()});
    for (const QJsonObject &row : rows) {
        QJsonObject hit{{QStringLiteral("programme_id"), field(row, "id")},
                        {QStringLiteral("name"), field(row, "name")},
                        {QStringLiteral("descriptions"), field(row, "descriptions")},
                        {QStringLiteral("name_pinyin"), field(row, "pinyin")}};
        hit.insert(QStringLiteral("isAdd"), watched(DevWatchLists::Kind::Programme, field(row, "id")));
        hits.append(hit);
    }
    return hits;
}

QJsonArray DevSearch::users(const QString &searched) const {
    QJsonArray hits;
    if (searched.isEmpty())
        return hits;
    // Users to follow: the searcher is none of them.
    const QList<QJsonObject> rows = m_world.rows(
        QStringLiteral("SELECT id, nickname, avatar, level FROM users WHERE nickname <> '' AND instr(upper(nickname), "
                       "?1) AND id <> ?2 ORDER BY %1, CAST(id AS INTEGER)")
            .arg(QString::fromLatin1(Closest).arg(QLatin1String("nickname"))),
        {searched.toUpper(), m_viewer});
    for (const QJsonObject &row : rows) {
        QJsonObject hit{{QStringLiteral("user_id"), field(row, "id")},
                        {QStringLiteral("nickname"), field(row, "nickname")},
                        {QStringLiteral("headimgurl"), DevCatalogue::picture(m_webPort, field(row, "avatar"))},
                        {QStringLiteral("level"), field(row, "level")}};
        hit.insert(QStringLiteral("is_follow"),
                   QString::number(DevPeople::relation(m_world, m_viewer, field(row, "id"))));
        hits.append(hit);
    }
    return hits;
}
