#pragma once

#include <memory>

class DevHttp;
class DevWorld;
class FundSummaries;

// The fund lists: all funds by type and by tag filter, the filter's tags, the what-to-buy recommendations, the
// funds by subject and the fund news, read from the world's funds, their series and its seeded articles.
void installFundListRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<FundSummaries> &summaries);
