#pragma once

#include "home/models/AllFundSelectFoldDemo.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The two-level tag filter of the all-funds screen without its views: the six tag lists, the six choices, the
// category being edited and its groups, one of which is open at a time.
class AllFundFilterState {
public:
    enum Category { Type, Subject, Style, Scale, Sex, Year };

    // Replaces the tag lists with the arrays "type", "subject", "style", "scale", "sex" and "year".
    void setTags(const QJsonObject &result);

    // First level: section 0 is the fund type; section 1 the other categories, or only the manager's sex and
    // years while money funds are chosen. Laying it out in that state drops the subject, style and scale choices.
    QList<Category> categories(int section) const;
    void layoutFirstLevel();
    static QString title(Category category);
    // The chosen tag's name, or "全部".
    QString subtitle(Category category) const;
    QVariantMap choice(Category category) const { return m_choices.value(category); }
    bool isMoneyType() const;

    // Starts editing a category: its tags become folded groups.
    void edit(Category category);
    Category editing() const { return m_editing; }
    const QList<AllFundSelectFoldDemo> &groups() const { return m_groups; }
    int openGroup() const { return m_openGroup; }
    // "全部" and each child's name while the group is unfolded; nothing while folded.
    QStringList rows(int group) const;

    // The second level's taps; each answers whether a choice was made, so the drawer goes back to the first level.
    bool tapAll();
    bool tapGroup(int group);
    bool tapRow(int group, int row);

    void clear();
    // The hand-over of the filter result: {"typeDic", …, "yearDic"}, each a choice or an empty dictionary.
    QVariantMap searchDic() const;

private:
    static QVariantList children(const QVariantMap &tag);

    QList<QVariantList> m_tags = QList<QVariantList>(6);
    QList<QVariantMap> m_choices = QList<QVariantMap>(6);
    Category m_editing = Type;
    QList<AllFundSelectFoldDemo> m_groups;
    int m_openGroup = -1;
};
