#pragma once

#include <memory>

class DevHttp;
class DevWorld;
class FundPeers;
class FundSummaries;

// The site's pages about one fund, made from the world: the guaranteed fund's page inside its fund page
// ("guarantee/GuaraFundDetail.html?code=…"), the fund's company ("fundinfo/company?fCode=…"), one of its managers
// ("fundinfo/manager?fCode=…&personCode=…") and its evaluation ("wx/FundScore?fCode=…").
void installFundSitePages(DevHttp &server, DevWorld &world, const std::shared_ptr<FundSummaries> &summaries,
                          const std::shared_ptr<FundPeers> &peers);
