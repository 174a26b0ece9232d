#pragma once

#include "devserver/world/DevPeople.h"
#include "devserver/world/InvestorPortfolio.h"

#include <QJsonObject>

#include <optional>

// People as the API writes them.
namespace PeopleWire {

// What a user's page counts, as text: "publicCnt" posts, "fansCnt" fans and "followCnt" follows; empty for a user the
// world does not hold, whose counts are then left out wherever they show.
QJsonObject counts(const std::optional<DevPeople::Counts> &counts);

// A portfolio's figures as every page that shows an investor writes them, in percent with two decimals: its return
// since its first day, over the last month and the CSI 300's over its span; empty for a user without one.
struct Rates {
    QString total;
    QString month;
    QString index;
};
Rates rates(const InvestorPortfolio *portfolio);

// The portfolio as the user page shows it: when it began, its return, the last day's profit and the month's return,
// its funds with their worth and parts, and its curve against the CSI 300, each legend the last point of its line.
QJsonObject portfolio(const InvestorPortfolio &portfolio);

} // namespace PeopleWire
