/*
 * Holds the fund filter: the tags on offer, the choice made in each category and the fold state of
 * the category being edited. setTags supplies the tags, edit turns one category's tags into
 * groups, and the tap methods write the choice for that category, returning true when one was
 * made. searchDic then collects the choices for the search.
 */
#include "home/funds/AllFundFilterState.h"

#include "core/api/FundApi.h"
#include "home/funds/FundFilterChoices.h"

#include <QJsonArray>

namespace {
// The order must match the Category values, because setTags stores by index here and edit reads by
// category.
const QStringList TagKeys = {QStringLiteral("type"),  QStringLiteral("subject"), QStringLiteral("style"),
                             QStringLiteral("scale"), QStringLiteral("sex"),     QStringLiteral("year")};
}

// A key missing from the reply gives an empty list, replacing the earlier tags. Groups already
// built keep their copies until the next edit.
void AllFundFilterState::setTags(const QJsonObject &result) {
    for (int i = 0; i < TagKeys.size(); ++i)
        m_tags[i] = result.value(TagKeys.at(i)).toArray().toVariantList();
}

bool AllFundFilterState::isMoneyType() const {
    return m_choices.at(Type).value(QStringLiteral("tagid")).toString() == FundApi::wire(FundApi::FundType::Money);
}

QList<AllFundFilterState::Category> AllFundFilterState::categories(int section) const {
    if (section == 0)
        return {Type};
    if (isMoneyType())
        return {Sex, Year};
    return {Subject, Style, Scale, Sex, Year};
}

// A money fund offers no subject, style or scale, so choices made there earlier are dropped;
// otherwise searchDic would still carry them while categories hides them.
void AllFundFilterState::layoutFirstLevel() {
    if (!isMoneyType())
        return;
    for (Category category : {Subject, Style, Scale})
        m_choices[category].clear();
}

QString AllFundFilterState::title(Category category) {
    static const QStringList titles = {QStringLiteral("基金类别"),     QStringLiteral("投资主题"),
                                       QStringLiteral("投资风格"),     QStringLiteral("基金规模"),
                                       QStringLiteral("基金经理性别"), QStringLiteral("基金经理年限")};
    return titles.at(category);
}

QString AllFundFilterState::subtitle(Category category) const {
    const QString name = m_choices.at(category).value(QStringLiteral("name")).toString();
    return name.isEmpty() ? QStringLiteral("全部") : name;
}

QVariantList AllFundFilterState::children(const QVariantMap &tag) {
    return tag.value(QStringLiteral("child")).toList();
}

// Must come before the tap methods, which write to m_editing. All groups start folded, and the
// existing choice is kept.
void AllFundFilterState::edit(Category category) {
    m_editing = category;
    m_groups.clear();
    m_openGroup = -1;
    for (const QVariant &tag : std::as_const(m_tags.at(category)))
        m_groups.append({tag.toMap(), true});
}

QStringList AllFundFilterState::rows(int group) const {
    if (group < 0 || group >= m_groups.size() || m_groups.at(group).isFold)
        return {};
    QStringList names{QStringLiteral("全部")};
    for (const QVariant &child : children(m_groups.at(group).dic))
        names.append(child.toMap().value(QStringLiteral("name")).toString());
    return names;
}

bool AllFundFilterState::tapAll() {
    m_choices[m_editing].clear();
    return true;
}

// Folds the other groups, so at most one is open. A group with children only toggles and returns
// false; one without is itself the choice.
bool AllFundFilterState::tapGroup(int group) {
    if (group < 0 || group >= m_groups.size())
        return false;
    for (int i = 0; i < m_groups.size(); ++i) {
        if (i != group)
            m_groups[i].isFold = true;
    }
    m_openGroup = group;
    AllFundSelectFoldDemo &tapped = m_groups[group];
    if (!children(tapped.dic).isEmpty()) {
        tapped.isFold = !tapped.isFold;
        return false;
    }
    m_choices[m_editing] = tapped.dic;
    return true;
}

bool AllFundFilterState::tapRow(int group, int row) {
    if (group < 0 || group >= m_groups.size())
        return false;
    const QVariantList kids = children(m_groups.at(group).dic);
    // Row 0 is the "全部" row added by rows, so row 2 means kids.at(1). Row 0 chooses the group's
    // own tag, and only for the group tapped last.
    if (row >= 1 && row <= kids.size())
        m_choices[m_editing] = kids.at(row - 1).toMap();
    else if (row == 0 && group == m_openGroup)
        m_choices[m_editing] = m_groups.at(group).dic;
    else
        return false;
    return true;
}

void AllFundFilterState::clear() {
    for (QVariantMap &choice : m_choices)
        choice.clear();
}

// Pairs keys and choices by index, so FundFilterChoices::Keys must follow the Category order. A
// category without a choice goes in as an empty map.
QVariantMap AllFundFilterState::searchDic() const {
    QVariantMap dic;
    for (int i = 0; i < FundFilterChoices::Keys.size(); ++i)
        dic.insert(FundFilterChoices::Keys.at(i), m_choices.at(i));
    return dic;
}
