#pragma once

#include "devserver/world/FundHistory.h"
#include "devserver/world/FundProfile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A fund's pages and series as the API writes them: the keys and figures the app reads.
namespace FundWire {

// `critiques` posts are about the fund; `watched`: the viewer watches it.
QJsonObject header(const FundProfile::Header &header, int critiques, bool watched);
QJsonArray marketPhases(const QList<FundProfile::MarketPhase> &phases);
QJsonObject basic(const FundProfile::Basic &basic);
QJsonArray stocks(const QList<FundProfile::Holding> &stocks);
QJsonArray industries(const QList<FundProfile::Holding> &industries);
QJsonObject assetReport(const QString &code, const FundProfile::AssetReport &report);
QJsonObject portfolio(const QString &code, const FundProfile::Portfolio &portfolio);
QJsonArray managers(const QString &code, const QList<FundProfile::Manager> &managers);

QJsonArray netPage(const QList<FundHistory::NetDay> &days);
QJsonObject profitTrend(const QList<FundHistory::TrendDay> &days);
QJsonArray moneyYields(const QList<FundHistory::YieldDay> &days);
// The money fund page's latest day; it shows `yearIncome` as the year's rise.
QJsonObject sevenRate(const std::optional<FundHistory::YieldDay> &latest, const QString &yearIncome);
QJsonObject estimate(const std::optional<FundHistory::Estimate> &estimate);

} // namespace FundWire
