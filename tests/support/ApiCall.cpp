#include "tests/support/ApiCall.h"

#include "core/api/AccountApi.h"
#include "core/api/AssetsApi.h"
#include "core/api/CommunityApi.h"
#include "core/api/FundApi.h"
#include "core/api/HomeApi.h"
#include "core/api/OptionalApi.h"
#include "core/api/ProgrammeApi.h"
#include "core/api/SimulationApi.h"
#include "core/api/TradingApi.h"
#include "core/api/VersionApi.h"

namespace {

template <class... Args> constexpr int countOf(const Args &...) {
    return sizeof...(Args);
}

const NetRequest &requestOf(const NetRequest &request) {
    return request;
}

const NetRequest &requestOf(const CommunityApi::Text &text) {
    return text.request;
}

} // namespace

// The builder's name, the number of its arguments and its request.
#define CALL(builder, ...) QStringLiteral(#builder), countOf(__VA_ARGS__), requestOf(builder(__VA_ARGS__))

QList<ApiCall> ApiCall::every() {
    using N = ChangeNotice;
    const N::Kinds none;
    const QString code = QStringLiteral("960004");
    const QString pwd = QStringLiteral("135790");
    const AccountApi::Card card{"张三", "1", "6222020000000000001", "110101199001011234", "13800138000"};
    return {
        {CALL(AccountApi::userInfo), "GET", "account/userinfo", Fresh, none},
        {CALL(AccountApi::inviteCode), "GET", "account/getinvitecode", Fresh, none},
        {CALL(AccountApi::confirmInviteCode, "A1B2"), "POST", "account/confirminvitecode", Once, N::Profile},
        {CALL(AccountApi::uploadImage), "POST", "account/uploadimage", Once, N::Profile},
        {CALL(AccountApi::changeSex, "1"), "POST", "account/changesex", Once, N::Profile},
        {CALL(AccountApi::changeSign, "慢慢来"), "POST", "account/changesign", Once, N::Profile},
        {CALL(AccountApi::changeNick, "青屿"), "POST", "account/changenick", Once, N::Profile},
        {CALL(AccountApi::changePwd, "a12345", "b12345"), "POST", "account/changepwd", Once, none},
        {CALL(AccountApi::changeTradePwd, pwd, "246801"), "POST", "account/changetradepwd", Once, none},
        {CALL(AccountApi::feedback, "好用", ""), "POST", "account/feedback", Once, none},
        {CALL(AccountApi::login, "13800138000", "a12345", ""), "POST", "account/login", Once, N::Everything},
        {CALL(AccountApi::loginWx, "t", "o", ""), "POST", "account/loginwx", Once, N::Everything},
        {CALL(AccountApi::codeForRegister, "13800138000"), "POST", "account/getcodeforregister", Once, none},
        {CALL(AccountApi::codeForForget, "13800138000"), "POST", "account/getcodeforforget", Once, none},
        {CALL(AccountApi::registerUser, "13800138000", "1234", "a12345"), "POST", "account/register", Once,
         N::Everything},
        {CALL(AccountApi::forgetPwd, "13800138000", "1234", "a12345"), "POST", "account/forgetpwd", Once, none},
        {CALL(AccountApi::wxRegisterStep2, "青屿"), "POST", "account/wxregisterstep2", Once, none},
        {CALL(AccountApi::wxRegisterStep3, "13800138000", "1234", "a12345", "青屿"), "POST", "account/wxregisterstep3",
         Once, N::Everything},
        {CALL(AccountApi::bankList), "GET", "bank/getallbanklist", Cached, none},
        {CALL(AccountApi::normalQuestion), "GET", "account/normalquestion", Cached, none},
        {CALL(AccountApi::prepareBandCard, card), "POST", "account/preparebandcard", Once, none},
        {CALL(AccountApi::bandCard, card, "1234", pwd), "POST", "account/bandcard", Once, N::Profile},
        {CALL(AccountApi::forgetTradePwd, card.cardNo, card.idNumber, pwd), "POST", "account/forgettradepwd", Once,
         none},

        {CALL(AssetsApi::recordInfo, "1", "2024-01-02"), "GET", "userassets/recordinfo", Fresh, none},
        {CALL(AssetsApi::cashLog, 1, 20, 0), "GET", "userassets/getbblog", Fresh, none},
        {CALL(AssetsApi::cashAssets), "GET", "userassets/getbbassets", Fresh, none},
        {CALL(AssetsApi::fundDetail, code), "GET", "userassets/funddetail", Fresh, none},
        {CALL(AssetsApi::fundOrders, code, 1, 20), "GET", "userassets/getbuyorderfund", Fresh, none},
        {CALL(AssetsApi::fundAssets, 1, 20), "GET", "userassets/getfundassets", Fresh, none},
        {CALL(AssetsApi::orderFundDetail, "12", AssetsApi::OrderKind::Purchase), "GET", "userassets/buyorderfunddetail",
         Fresh, none},
        {CALL(AssetsApi::transactionDetail, "3", "4"), "GET", "userassets/transactiondetail", Fresh, none},
        {CALL(AssetsApi::orders, "1", 1, 20), "GET", "userassets/getbuyorderfund", Fresh, none},
        {CALL(AssetsApi::userAssets), "GET", "userassets/getuserassets", Fresh, none},
        {CALL(AssetsApi::profit), "GET", "userassets/getuserassetsprofit", Fresh, none},
        {CALL(AssetsApi::programmeAssets, 1, 20), "GET", "userassets/getproassets", Fresh, none},
        {CALL(AssetsApi::countDetail), "GET", "userassets/getuserassetscountdetail", Fresh, none},
        {CALL(AssetsApi::assetsDetail, "12"), "GET", "userassets/getuserassetsdetail", Fresh, none},
        {CALL(AssetsApi::userProgramme, "12"), "GET", "userassets/finduserprogramme", Fresh, none},
        {CALL(AssetsApi::fraction, "1,2,3"), "POST", "userassets/fraction", Once, N::Profile},
        {CALL(AssetsApi::riskLevel), "GET", "userassets/getrisklevel", Fresh, none},
        {CALL(AssetsApi::redeemList, "12"), "GET", "userassets/redemptionorderfundlist", Fresh, none},
        {CALL(AssetsApi::updateOrder, "12", "1", "5", "10"), "POST", "userassets/updateorder", Once, N::Money},

        {CALL(CommunityApi::praiseFeed, "50002", true), "POST", "feed/praisefeed", Once, N::Feeds, "praise"},
        {CALL(CommunityApi::praiseFeed, "50002", false), "POST", "feed/delpraise", Once, N::Feeds, "take back"},
        {CALL(CommunityApi::follow, "30003", true), "POST", "relate/follow", Once, N::Follows, "follow"},
        {CALL(CommunityApi::follow, "30003", false), "POST", "relate/unfollow", Once, N::Follows, "stop"},
        {CALL(CommunityApi::experts), "GET", "account/funddaren", Fresh, none},
        {CALL(CommunityApi::followList, 1, 20), "GET", "relate/followlist", Fresh, none},
        {CALL(CommunityApi::otherFollowList, "30003", 1, 20), "GET", "relate/tafollowlist", Fresh, none},
        {CALL(CommunityApi::fansList, 1, 20), "GET", "relate/fanslist", Fresh, none},
        {CALL(CommunityApi::otherFansList, "30003", 1, 20), "POST", "relate/tafanslist", Fresh, none},
        {CALL(CommunityApi::suggestions), "GET", "account/getdefaultfollow", Fresh, none},
        {CALL(CommunityApi::follows, "30003,30004"), "POST", "relate/follows", Once, N::Follows},
        {CALL(CommunityApi::timeline, 1, 20), "GET", "feed/selffeed", Fresh, none},
        {CALL(CommunityApi::userFeeds, "30003", 1, 20), "GET", "feed/getfeedbyuserid", Fresh, none},
        {CALL(CommunityApi::fundFeeds, code, 1, 20), "GET", "comment/getfeedbyfundcode", Fresh, none},
        {CALL(CommunityApi::feedDetail, "50002"), "GET", "feed/detail", Fresh, none},
        {CALL(CommunityApi::restComments, "50002"), "GET", "feed/getrestofsecondcommentlist", Fresh, none},
        {CALL(CommunityApi::report, "50002", 1), "POST", "feed/report", Once, none},
        {CALL(CommunityApi::deleteFeed, "50002"), "POST", "feed/delfeed", Once, N::Feeds},
        {CALL(CommunityApi::messages, "1", 1, 20), "GET", "message/list", Fresh, none},
        {CALL(CommunityApi::replies, "7", 1, 20), "GET", "comment/getlistbycommentid", Fresh, none},
        {CALL(CommunityApi::praiseComment, "7", true), "POST", "comment/addpraise", Once, N::Feeds, "praise"},
        {CALL(CommunityApi::praiseComment, "7", false), "POST", "comment/delpraise", Once, N::Feeds, "take back"},
        {CALL(CommunityApi::publish, "标题", "内容", code, false), "POST", "feed/publish", Once, N::Feeds},
        {CALL(CommunityApi::comment, "50002", "同感"), "POST", "feed/comment", Once, N::Feeds},
        {CALL(CommunityApi::question, std::nullopt, "怎么看?"), "POST", "userqa/question", Once, N::Feeds},
        {CALL(CommunityApi::answer, "8", "这样看"), "POST", "userqa/answer", Once, N::Feeds},
        {CALL(CommunityApi::addComment, CommunityApi::Critique::OfFund, code, QVariantMap(), "不错"), "POST",
         "comment/add", Once, N::Feeds},
        {CALL(CommunityApi::otherUserInfo, "30003"), "GET", "account/otheruserinfo", Fresh, none},
        {CALL(CommunityApi::userHoldFund, "30003"), "GET", "account/getuserholdfund", Fresh, none},
        {CALL(CommunityApi::viewpoints, "30003", 1, 20), "GET", "feed/getviewpoint", Fresh, none},
        {CALL(CommunityApi::userQuestions, "30003", 1, 20), "GET", "userqa/getlist", Fresh, none},
        {CALL(CommunityApi::deleteQuestion, "8"), "POST", "userqa/del", Once, N::Feeds},

        {CALL(FundApi::fundInfo, code), "GET", "fund/getfundinfo", Cached, none},
        {CALL(FundApi::moneyFundInfo, code), "GET", "fund/getmoneyfundinfo", Cached, none},
        {CALL(FundApi::hisData, code, 3), "GET", "fund/gethisdata", Cached, none},
        {CALL(FundApi::sevenHisInfo, code, 3), "GET", "fund/getsevenhisinfo", Cached, none},
        {CALL(FundApi::estimate, code), "GET", "fund/getvalue", Cached, none},
        {CALL(FundApi::managers, code), "GET", "fund/getmanagerlist", Cached, none},
        {CALL(FundApi::portfolio, code, "0"), "GET", "fund/getportfolio", Cached, none},
        {CALL(FundApi::basic, code), "GET", "fund/getfundbasic", Cached, none},
        {CALL(FundApi::hisNet, code, 1, 20), "GET", "fund/gethisnet", Cached, none},
        {CALL(FundApi::listPage, "1", 1, 20), "GET", "fundinfo/index", Cached, none},
        {CALL(FundApi::filter, QVariantMap(), 1, 20), "GET", "fund/fundfilter", Cached, none},
        {CALL(FundApi::fundList, 1, 20), "GET", "fundinfo/fundlist", Cached, none},
        {CALL(FundApi::tags), "GET", "fund/gettags", Cached, none},

        {CALL(HomeApi::homeIndex, 1, 20), "GET", "home/index", Cached, none},
        {CALL(HomeApi::index), "GET", "index/index", Cached, none},
        {CALL(HomeApi::articles, 1, 20), "GET", "article/index", Cached, none},
        {CALL(HomeApi::search, "澄岚"), "GET", "search/index", Cached, none},
        {CALL(HomeApi::searchTags), "GET", "search/gettag", Cached, none},
        {CALL(HomeApi::searchFund, "澄岚"), "GET", "search/fund", Cached, none},
        // A POST is never answered from the cache.
        {CALL(HomeApi::findFund, "澄岚"), "POST", "search/fund", Fresh, none},

        {CALL(OptionalApi::add, code, OptionalApi::Item::Fund), "POST", "optional/addoptional", Once, N::WatchList},
        {CALL(OptionalApi::remove, code, OptionalApi::Item::Fund), "POST", "optional/deloptional", Once, N::WatchList},
        {CALL(OptionalApi::edit, code, OptionalApi::Item::Fund), "POST", "optional/editoptional", Once, N::WatchList},
        {CALL(OptionalApi::funds, "30003"), "GET", "optional/getoptionalfund", Fresh, none},
        {CALL(OptionalApi::programmes, "30003"), "GET", "optional/getoptionalprogramme", Fresh, none},

        {CALL(ProgrammeApi::userProgramme, "3", 1, 20), "GET", "programme/getuserprogramme", Fresh, none},
        {CALL(ProgrammeApi::programmeList, 1, 20), "GET", "programme/getprogrammelist", Cached, none},
        {CALL(ProgrammeApi::programme, "1001"), "GET", "programme/getprogramme", Cached, none},
        {CALL(ProgrammeApi::profit, "1001", 1), "GET", "programme/programmeprofit", Cached, none},
        {CALL(ProgrammeApi::orderDetail, "12"), "GET", "programme/buyprogrammedetail", Fresh, none},
        {CALL(ProgrammeApi::checkMinPrice, "1001"), "GET", "programme/checkminprice", Fresh, none},
        {CALL(ProgrammeApi::buy, "1001", "1000.00"), "POST", "programme/userbuyprogramme", Once, N::Money},
        {CALL(ProgrammeApi::otherPlan, "30003"), "POST", "account/buyotherplan", Fresh, none},
        {CALL(ProgrammeApi::groupInfo, "30003", "5"), "POST", "userassets/buygroupinfo", Fresh, none},
        {CALL(ProgrammeApi::fundMinPrice, code), "POST", "fundinfo/fundminprice", Fresh, none},
        {CALL(ProgrammeApi::buyFundGroup, "30003", "1000.00", TradingApi::PayType::Cash, pwd), "POST",
         "fundinfo/buyfundgroup", Once, N::Money},

        {CALL(SimulationApi::index), "GET", "simulation/index", Fresh, none},
        {CALL(SimulationApi::index, "30003"), "GET", "simulation/index", Fresh, none, "another user's"},
        {CALL(SimulationApi::recordList, "30003", 1, 20), "POST", "simulation/recordlist", Fresh, none},
        {CALL(SimulationApi::otherRecordList, "30003", 1, 20), "GET", "simulation/recordlist", Fresh, none},
        {CALL(SimulationApi::recordListHer, "30003", 1, 20), "GET", "simulation/recordlisther", Fresh, none},
        {CALL(SimulationApi::userFund, code), "GET", "simulation/userfund", Fresh, none},
        {CALL(SimulationApi::minPrice, code), "POST", "simulation/simulationminprice", Fresh, none},
        {CALL(SimulationApi::buy, code, "1000.00"), "POST", "simulation/userbuyfund", Once, N::Simulated},
        {CALL(SimulationApi::sale, code, "10.00"), "POST", "simulation/redemptionfund", Once, N::Simulated},

        {CALL(TradingApi::bankLimit, "1000.00"), "GET", "money/getbanklimit", Fresh, none},
        {CALL(TradingApi::balance), "GET", "money/getwithdrawdata", Fresh, none},
        {CALL(TradingApi::recharge, "100.00", pwd), "POST", "money/recharge", Once, N::Money},
        {CALL(TradingApi::withdraw, "100.00", pwd), "POST", "money/withdraw", Once, N::Money},
        {CALL(TradingApi::mergeBuy, code), "POST", "money/mergebuyapi", Fresh, none},
        {CALL(TradingApi::buy, code, "1000.00", TradingApi::PayType::Cash, pwd), "POST", "fundinfo/userbuyfund", Once,
         N::Money},
        {CALL(TradingApi::fundShare, code), "POST", "fundinfo/checkfundshare", Fresh, none},
        {CALL(TradingApi::sale, code, "10.00", pwd), "POST", "fundinfo/redemptionfund", Once, N::Money},
        {CALL(TradingApi::payProgramme, "12", "", TradingApi::PayType::Cash, pwd), "POST", "programme/payprogrammefund",
         Once, N::Money},
        {CALL(TradingApi::redeemOrder, "12", pwd), "POST", "userassets/postredemptionorderfund", Once, N::Money},
        {CALL(TradingApi::redeemOrderFund, "12", code, "3", "10.00"), "POST", "userassets/postredemptionorderfund",
         Once, N::Money},
        {CALL(TradingApi::cancel, "1", "t1", pwd), "POST", "userassets/cancel", Once, N::Money},
        {CALL(TradingApi::cancel, "12", "1", "t1", pwd), "POST", "userassets/cancel", Once, N::Money, "a programme's"},

        {CALL(VersionApi::version), "POST", "version/getversion", Fresh, none},
    };
}

#undef CALL

QSet<QString> ApiCall::oncePaths() {
    QSet<QString> paths;
    for (const ApiCall &call : every()) {
        if (call.request.once)
            paths.insert(serverPath(call.request.path));
    }
    return paths;
}

QString ApiCall::serverPath(const QString &path) {
    qsizetype start = 0;
    while (start < path.size() && path.at(start) == u'/')
        ++start;
    return path.mid(start).toLower();
}
