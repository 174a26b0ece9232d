#pragma once

#include "devserver/world/FundPeers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class DevWorld;

// A fund's pages as the world holds it: the detail page's header and market phases, the profile, the portfolio
// and the managers.
class FundProfile {
public:
    FundProfile(const DevWorld &world, FundPeers &peers, const QString &code);

    // The header of the detail page, ordinary or money fund alike: what the world holds of the fund, its place
    // among its type and the number of posts about it.
    QJsonObject header(int critiques) const;
    QJsonArray marketPhases() const;
    QJsonObject basic() const;
    // tenStock, fundConfigInfo, fundAssetInfo (one report) and bondInfo.
    QJsonObject portfolio() const;
    QJsonArray managers() const;

    // The fund's size as its header shows it, in 亿.
    static QString scaleText(double yuan);

private:
    QJsonArray holdings(const QString &kind) const;
    QJsonObject assetReport() const;

    const DevWorld &m_world;
    FundPeers &m_peers;
    QString m_code;
    QJsonObject m_fund;
    QJsonObject m_facts;
};
