/*
 * Reads the nested choices by walking one fixed list of keys, which gives the chips their order
 * and the request its parameters.
 */
#include "home/funds/FundFilterChoices.h"

// Paired with Params by position: "typeDic" at 0 fills "type" and "yearDic" at 5 fills "year". An
// entry added or moved in one list needs the same change in the other.
const QStringList FundFilterChoices::Keys = {QStringLiteral("typeDic"),  QStringLiteral("subjectDic"),
                                             QStringLiteral("styleDic"), QStringLiteral("scaleDic"),
                                             QStringLiteral("sexDic"),   QStringLiteral("yearDic")};
const QStringList FundFilterChoices::Params = {QStringLiteral("type"),  QStringLiteral("subject"),
                                               QStringLiteral("style"), QStringLiteral("scale"),
                                               QStringLiteral("sex"),   QStringLiteral("year")};

FundFilterChoices::FundFilterChoices(const QVariantMap &searchDic)
    : m_searchDic(searchDic) {}

QStringList FundFilterChoices::chipNames() const {
    QStringList names;
    for (const QString &key : Keys) {
        // A missing choice becomes an empty map and then an empty name, so it needs no case of its
        // own.
        const QString name = m_searchDic.value(key).toMap().value(QStringLiteral("name")).toString();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QVariantMap FundFilterChoices::params() const {
    QVariantMap params;
    // Choices not made are inserted too; the list screens rely on a non-empty result to know that
    // they show a filter.
    for (int i = 0; i < Keys.size(); ++i)
        params.insert(Params.at(i), m_searchDic.value(Keys.at(i)).toMap().value(QStringLiteral("tagid")).toString());
    return params;
}
