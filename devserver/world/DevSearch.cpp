/*
 * Finds funds, programmes and users whose columns contain the searched text. Each search puts the
 * text in capitals, lets SQLite match and rank the rows, then completes the hits with further
 * lookups such as watch marks or the viewer's relation. The viewer's id shapes those marks and
 * keeps searchers out of their own results; an empty one means nobody is signed in.
 */
#include "devserver/world/DevSearch.h"

#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFundFacts.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using JsonField::field;

// The name of a tag of the fund filter, at any depth of its tree.
QString tagName(const QJsonValue &tags, const QString &id) {
    for (const QJsonValue &group : tags.toObject()) {
        QList<QJsonArray> levels{group.toArray()};
        // Goes breadth first. takeFirst() removes a level from the queue before it is walked, so
        // appending children does not disturb the loop. A tag without a `child` array adds an
        // empty one, which ends that branch.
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

} // namespace

// In the ranking each comparison yields 1 or 0, and an earlier one outweighs all later ones. For
// "11", code 110011 begins with the text and comes first, then a fund named exactly "11" whose
// code does not begin so, then code 000011, which merely contains it.
QList<DevSearch::Fund> DevSearch::funds(const QString &searched) const {
    QList<Fund> hits;
    // instr() finds an empty text in every value, so without this check every fund would match.
    if (searched.isEmpty())
        return hits;
    const QJsonValue tags = m_world.reference(QStringLiteral("fundTags"));
    // The closest first, field by field: one that is the text (?1, in capitals), then one that starts with it.
    const QList<QJsonObject> rows =
        m_world.rows("SELECT code, subtype, subject FROM funds JOIN fund_facts USING (code) WHERE instr(code, ?1) OR "
                     "instr(upper(name), ?1) OR instr(upper(pinyin), ?1) ORDER BY "
                     "(upper(code) = ?1) DESC, (substr(upper(code), 1, length(?1)) = ?1) DESC, "
                     "(upper(name) = ?1) DESC, (substr(upper(name), 1, length(?1)) = ?1) DESC, "
                     "(upper(pinyin) = ?1) DESC, (substr(upper(pinyin), 1, length(?1)) = ?1) DESC, seq",
                     {searched.toUpper()});
    for (const QJsonObject &row : rows) {
        const QString code = field(row, "code");
        // A code the catalogue does not supply still gives a hit, with the catalogue's fields at
        // their defaults.
        const DevCatalogue::Fund fund = DevCatalogue::fund(m_world, code).value_or(DevCatalogue::Fund{});
        hits.append({code, fund.name, fund.pinyin, fund.type,
                     DevCatalogue::typeName(m_world, fund.type, fund.moneyType), tagName(tags, field(row, "subtype")),
                     tagName(tags, field(row, "subject")), fund.managers, fund.company, fund.riskLevel, fund.moneyType,
                     DevFundFacts::labels(m_world, code), watched(DevWatchLists::Kind::Fund, code)});
    }
    return hits;
}

// A signed-out viewer gets false without a look at the watch lists.
bool DevSearch::watched(DevWatchLists::Kind kind, const QString &id) const {
    return !m_viewer.isEmpty() && DevWatchLists::watches(m_world, m_viewer, kind, id);
}

QList<DevSearch::Programme> DevSearch::programmes(const QString &searched) const {
    QList<Programme> hits;
    if (searched.isEmpty())
        return hits;
    // The descriptions are matched but not ranked, so a hit in them alone comes after those whose
    // name or initials begin with the text.
    const QList<QJsonObject> rows =
        m_world.rows("SELECT id, name, descriptions, pinyin FROM programmes WHERE instr(upper(name), ?1) OR "
                     "instr(upper(pinyin), ?1) OR instr(upper(descriptions), ?1) ORDER BY "
                     "(upper(name) = ?1) DESC, (substr(upper(name), 1, length(?1)) = ?1) DESC, "
                     "(upper(pinyin) = ?1) DESC, (substr(upper(pinyin), 1, length(?1)) = ?1) DESC, seq",
                     {searched.toUpper()});
    for (const QJsonObject &row : rows)
        hits.append({field(row, "id"), field(row, "name"), field(row, "descriptions"), field(row, "pinyin"),
                     watched(DevWatchLists::Kind::Programme, field(row, "id"))});
    return hits;
}

// With no viewer, `id <> ?2` compares against an empty id and so hides no user who has one, and
// relation() gives 0 for each hit.
QList<DevSearch::User> DevSearch::users(const QString &searched) const {
    QList<User> hits;
    if (searched.isEmpty())
        return hits;
    // Users to follow: the searcher is none of them.
    const QList<QJsonObject> rows =
        m_world.rows("SELECT id, nickname, avatar, level FROM users WHERE nickname <> '' AND instr(upper(nickname), "
                     "?1) AND id <> ?2 ORDER BY (upper(nickname) = ?1) DESC, (substr(upper(nickname), 1, "
                     "length(?1)) = ?1) DESC, CAST(id AS INTEGER)",
                     {searched.toUpper(), m_viewer});
    for (const QJsonObject &row : rows)
        hits.append({field(row, "id"), field(row, "nickname"), field(row, "avatar"), field(row, "level"),
                     DevPeople::relation(m_world, m_viewer, field(row, "id"))});
    return hits;
}
