#pragma once

#include "devserver/world/DevPeople.h"

#include <QJsonObject>

#include <optional>

// People as the API writes them.
namespace PeopleWire {

// What a user's page counts, as text: "publicCnt" posts, "fansCnt" fans and "followCnt" follows; empty for a user the
// world does not hold, whose counts are then left out wherever they show.
QJsonObject counts(const std::optional<DevPeople::Counts> &counts);

} // namespace PeopleWire
