#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The invented investors and funds of the community's replies.
struct CommunityAuthor {
    QString id;
    QString nickname;
};

inline const QList<CommunityAuthor> Authors = {{QStringLiteral("30001"), QStringLiteral("青屿慢投")},
                                               {QStringLiteral("30002"), QStringLiteral("明湾老周")},
                                               {QStringLiteral("30003"), QStringLiteral("禾丰定投派")},
                                               {QStringLiteral("30004"), QStringLiteral("星桥小鹿")}};

struct CommunityFund {
    QString code;
    QString name;
    QString moneyType;
};

inline const QList<CommunityFund> Funds = {
    {QStringLiteral("000001"), QStringLiteral("澄岚成长&价值混合"), QStringLiteral("0")},
    {QStringLiteral("000002"), QStringLiteral("青屿稳健增利债券A"), QStringLiteral("0")},
    {QStringLiteral("000003"), QStringLiteral("明湾现金宝货币A"), QStringLiteral("1")},
    {QStringLiteral("000004"), QStringLiteral("远帆科技&创新股票"), QStringLiteral("0")}};

// A fund as a link in content, its query percent-encoded and its name escaped, as the editors write it.
inline QString fundLink(const CommunityFund &fund) {
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return QStringLiteral("<a href=\"/fundInfo/fundInfoPc?fund_name=%1&fund_money_type=%2&code=%3\">$%4$</a>")
        .arg(encoded(fund.name), encoded(fund.moneyType), encoded(fund.code), fund.name.toHtmlEscaped());
}
