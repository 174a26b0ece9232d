#pragma once

#include "devserver/routes/SimulatedRoutes.h"

#include <memory>

class DevAccounts;
class DevHttp;
namespace DevTrade {
class TradeBooks;
}

// The personal centre's and the profile editor's paths: the user's profile, its edits, the avatar upload,
// invitation codes, feedback and the FAQ. Edits change the stored account, so later replies show them. The
// profile's money figures are the real account's (`books`) and the simulated account's (`simulated`).
void installProfileRoutes(DevHttp &server, const std::shared_ptr<DevAccounts> &accounts,
                          const std::shared_ptr<DevTrade::TradeBooks> &books, const SimulatedSummary &simulated);
