#pragma once

#include <QStringList>
#include <QVariantMap>

// The six tag choices of the fund filter as the filter result receives them in "searchDic": each a tag dictionary
// ({"name", "tagid"}) or an empty one.
class FundFilterChoices {
public:
    // The choice keys in their fixed order, and the request parameter each one fills.
    static const QStringList Keys;
    static const QStringList Params;

    explicit FundFilterChoices(const QVariantMap &searchDic);

    // The names of the choices made, in the order type, subject, style, scale, sex, year.
    QStringList chipNames() const;
    // The filter request's six parameters: each choice's "tagid", the empty text where there is none.
    QVariantMap params() const;

private:
    QVariantMap m_searchDic;
};
