/*
 * Builds sample requests with the request builders of the core/api classes and lists them as rows
 * a test can loop over. A row goes through the CALL macro, which turns a builder and its arguments
 * into the first three fields of an ApiCall: the name as written, the number of arguments and the
 * finished request. A fourth value in a row becomes its variant. The set of once-only paths is
 * computed from the same rows, so it follows a change to them, and its paths are normalised so
 * that they compare in one form. No list is kept between calls.
 */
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

// The size of the parameter pack is the count, so a row without arguments gives 0. Only arguments
// written in the row count, not those a builder fills in by default: the two rows of
// TradingApi::cancel give 3 and 4, those of SimulationApi::index 0 and 1. CALL expands the
// arguments twice, here and in the builder's own call, so an argument with a side effect would
// have it twice.
template <class... Args> constexpr int countOf(const Args &...) {
    return sizeof...(Args);
}

// Overload resolution on the builder's return type picks this one for a plain NetRequest. The
// reference points at the builder's temporary result, which lives until the full expression ends;
// the row copies the request before that. Keeping the reference any longer would leave it
// dangling.
const NetRequest &requestOf(const NetRequest &request) {
    return request;
}

// Taken when a builder returns a CommunityApi::Text, of which only the request goes into the row.
// The reference points into the temporary Text, so the same limit on its life applies. A builder
// whose result converts to neither type needs an overload of its own before CALL accepts it.
const NetRequest &requestOf(const CommunityApi::Text &text) {
    return text.request;
}

} // namespace

// The builder's name, the number of its arguments and its request.
#define CALL(builder, ...) QStringLiteral(#builder), countOf(__VA_ARGS__), requestOf(builder(__VA_ARGS__))

// The builders run again on each call, so a caller that needs one consistent set should keep the
// returned list. A builder is covered only by a row written here. Two rows of one builder need a
// variant to get different names, since name() leaves the arity out: praiseFeed appears as
// "CommunityApi::praiseFeed (praise)" and "CommunityApi::praiseFeed (take back)".
QList<ApiCall> ApiCall::every() {
    const QString code = QStringLiteral("960004");
    const QString pwd = QStringLiteral("135790");
    // Named because three rows share it: prepareBandCard and bandCard take it whole,
    // forgetTradePwd only its cardNo and idNumber, so all three speak of the same card.
    const AccountApi::Card card{"张三", "1", "6222020000000000001", "110101199001011234", "13800138000"};
    // The rows are aggregate initialisers, so their values must keep the order in which ApiCall
    // declares its fields: builder, arity, request, variant.
    return {
        {CALL(AccountApi::userInfo)},
        {CALL(AccountApi::inviteCode)},
        {CALL(AccountApi::confirmInviteCode, "A1B2")},
        {CALL(AccountApi::uploadImage)},
        {CALL(AccountApi::changeSex, AccountApi::Sex::Male)},
        {CALL(AccountApi::changeSign, "慢慢来")},
        {CALL(AccountApi::changeNick, "青屿")},
        {CALL(AccountApi::changePwd, "a12345", "b12345")},
        {CALL(AccountApi::changeTradePwd, pwd, "246801")},
        {CALL(AccountApi::feedback, "好用", "")},
        {CALL(AccountApi::login, "13800138000", "a12345", "")},
        {CALL(AccountApi::loginWx, "t", "o", "")},
        {CALL(AccountApi::codeForRegister, "13800138000")},
        {CALL(AccountApi::codeForForget, "13800138000")},
        {CALL(AccountApi::registerUser, "13800138000", "1234", "a12345")},
        {CALL(AccountApi::forgetPwd, "13800138000", "1234", "a12345")},
        {CALL(AccountApi::wxRegisterStep2, "青屿")},
        {CALL(AccountApi::wxRegisterStep3, "13800138000", "1234", "a12345", "青屿")},
        {CALL(AccountApi::bankList)},
        {CALL(AccountApi::normalQuestion)},
        {CALL(AccountApi::prepareBandCard, card)},
        {CALL(AccountApi::bandCard, card, "1234", pwd)},
        {CALL(AccountApi::forgetTradePwd, card.cardNo, card.idNumber, pwd)},

        {CALL(AssetsApi::recordInfo, "1", "2024-01-02")},
        {CALL(AssetsApi::cashLog, 1, 20, AssetsApi::CashFlow::Income)},
        {CALL(AssetsApi::cashAssets)},
        {CALL(AssetsApi::fundDetail, code)},
        {CALL(AssetsApi::fundOrders, code, 1, 20)},
        {CALL(AssetsApi::fundAssets, 1, 20)},
        {CALL(AssetsApi::orderFundDetail, "12", AssetsApi::OrderKind::Purchase)},
        {CALL(AssetsApi::transactionDetail, "3", "4")},
        {CALL(AssetsApi::orders, AssetsApi::DealList::Buys, 1, 20)},
        {CALL(AssetsApi::userAssets)},
        {CALL(AssetsApi::profit)},
        {CALL(AssetsApi::programmeAssets, 1, 20)},
        {CALL(AssetsApi::countDetail)},
        {CALL(AssetsApi::assetsDetail, "12")},
        {CALL(AssetsApi::userProgramme, "12")},
        {CALL(AssetsApi::fraction, "1,2,3")},
        {CALL(AssetsApi::riskLevel)},
        {CALL(AssetsApi::redeemList, "12")},
        {CALL(AssetsApi::updateOrder, "12", "1", "5", "10")},

        {CALL(CommunityApi::praiseFeed, "50002", true), "praise"},
        {CALL(CommunityApi::praiseFeed, "50002", false), "take back"},
        {CALL(CommunityApi::follow, "30003", true), "follow"},
        {CALL(CommunityApi::follow, "30003", false), "stop"},
        {CALL(CommunityApi::experts)},
        {CALL(CommunityApi::followList, 1, 20)},
        {CALL(CommunityApi::otherFollowList, "30003", 1, 20)},
        {CALL(CommunityApi::fansList, 1, 20)},
        {CALL(CommunityApi::otherFansList, "30003", 1, 20)},
        {CALL(CommunityApi::suggestions)},
        {CALL(CommunityApi::follows, "30003,30004")},
        {CALL(CommunityApi::timeline, 1, 20)},
        {CALL(CommunityApi::userFeeds, "30003", 1, 20)},
        {CALL(CommunityApi::fundFeeds, code, 1, 20)},
        {CALL(CommunityApi::feedDetail, "50002")},
        {CALL(CommunityApi::restComments, "50002")},
        {CALL(CommunityApi::report, "50002", 1)},
        {CALL(CommunityApi::deleteFeed, "50002")},
        {CALL(CommunityApi::messages, CommunityApi::MessageKind::Profit, 1, 20)},
        {CALL(CommunityApi::replies, "7", 1, 20)},
        {CALL(CommunityApi::praiseComment, "7", true), "praise"},
        {CALL(CommunityApi::praiseComment, "7", false), "take back"},
        {CALL(CommunityApi::publish, "标题", "内容", code, false)},
        {CALL(CommunityApi::comment, "50002", "同感")},
        {CALL(CommunityApi::question, std::nullopt, "怎么看?")},
        {CALL(CommunityApi::answer, "8", "这样看")},
        {CALL(CommunityApi::addComment, CommunityApi::Critique::OfFund, code, QVariantMap(), "不错")},
        {CALL(CommunityApi::otherUserInfo, "30003")},
        {CALL(CommunityApi::userHoldFund, "30003")},
        {CALL(CommunityApi::viewpoints, "30003", 1, 20)},
        {CALL(CommunityApi::userQuestions, "30003", 1, 20)},
        {CALL(CommunityApi::deleteQuestion, "8")},

        {CALL(FundApi::fundInfo, code)},
        {CALL(FundApi::moneyFundInfo, code)},
        {CALL(FundApi::hisData, code, 3)},
        {CALL(FundApi::sevenHisInfo, code, 3)},
        {CALL(FundApi::estimate, code)},
        {CALL(FundApi::managers, code)},
        {CALL(FundApi::portfolio, code, "0")},
        {CALL(FundApi::basic, code)},
        {CALL(FundApi::hisNet, code, 1, 20)},
        {CALL(FundApi::listPage, FundApi::FundType::Stock, 1, 20)},
        {CALL(FundApi::filter, QVariantMap(), 1, 20)},
        {CALL(FundApi::fundList, 1, 20)},
        {CALL(FundApi::tags)},

        {CALL(HomeApi::homeIndex, 1, 20)},
        {CALL(HomeApi::index)},
        {CALL(HomeApi::articles, 1, 20)},
        {CALL(HomeApi::search, "澄岚")},
        {CALL(HomeApi::searchTags)},
        {CALL(HomeApi::searchFund, "澄岚")},
        {CALL(HomeApi::findFund, "澄岚")},

        {CALL(OptionalApi::add, code, OptionalApi::Item::Fund)},
        {CALL(OptionalApi::remove, code, OptionalApi::Item::Fund)},
        {CALL(OptionalApi::edit, code, OptionalApi::Item::Fund)},
        {CALL(OptionalApi::funds, "30003")},
        {CALL(OptionalApi::programmes, "30003")},

        {CALL(ProgrammeApi::userProgramme, "3", 1, 20)},
        {CALL(ProgrammeApi::programmeList, 1, 20)},
        {CALL(ProgrammeApi::programme, "1001")},
        {CALL(ProgrammeApi::profit, "1001", 1)},
        {CALL(ProgrammeApi::orderDetail, "12")},
        {CALL(ProgrammeApi::checkMinPrice, "1001")},
        {CALL(ProgrammeApi::buy, "1001", "1000.00")},
        {CALL(ProgrammeApi::otherPlan, "30003")},
        {CALL(ProgrammeApi::groupInfo, "30003", "5")},
        {CALL(ProgrammeApi::fundMinPrice, code)},
        {CALL(ProgrammeApi::buyFundGroup, "30003", "1000.00", TradingApi::PayType::Cash, pwd)},

        {CALL(SimulationApi::index)},
        {CALL(SimulationApi::index, "30003"), "another user's"},
        {CALL(SimulationApi::recordList, "30003", 1, 20)},
        {CALL(SimulationApi::otherRecordList, "30003", 1, 20)},
        {CALL(SimulationApi::recordListHer, "30003", 1, 20)},
        {CALL(SimulationApi::userFund, code)},
        {CALL(SimulationApi::minPrice, code)},
        {CALL(SimulationApi::buy, code, "1000.00")},
        {CALL(SimulationApi::sale, code, "10.00")},

        {CALL(TradingApi::bankLimit, "1000.00")},
        {CALL(TradingApi::balance)},
        {CALL(TradingApi::recharge, "100.00", pwd)},
        {CALL(TradingApi::withdraw, "100.00", pwd)},
        {CALL(TradingApi::mergeBuy, code)},
        {CALL(TradingApi::buy, code, "1000.00", TradingApi::PayType::Cash, pwd)},
        {CALL(TradingApi::fundShare, code)},
        {CALL(TradingApi::sale, code, "10.00", pwd)},
        {CALL(TradingApi::payProgramme, "12", "", TradingApi::PayType::Cash, pwd)},
        {CALL(TradingApi::redeemOrder, "12", pwd)},
        {CALL(TradingApi::redeemOrderFund, "12", code, "3", "10.00")},
        {CALL(TradingApi::cancel, "1", "t1", pwd)},
        {CALL(TradingApi::cancel, "12", "1", "t1", pwd), "a programme's"},

        {CALL(VersionApi::version)},
    };
}

#undef CALL

// Derived from the flag on the built requests instead of a second list kept by hand. Being a set,
// it holds a path once however many rows share it.
QSet<QString> ApiCall::oncePaths() {
    QSet<QString> paths;
    for (const ApiCall &call : every()) {
        // One row with the flag is enough to put its path in, even if another row with the same
        // path lacks it.
        if (call.request.once)
            paths.insert(serverPath(call.request.path));
    }
    return paths;
}

// Drops the leading slashes and lowers the case, so "//Api/Login/" becomes "api/login/"; slashes
// inside and at the end stay. DroppingProxy::key() gives the same result, so the two forms can be
// compared directly.
QString ApiCall::serverPath(const QString &path) {
    qsizetype start = 0;
    // The size is tested first, which keeps at() in range for an empty path or one of slashes
    // alone; both come out empty.
    while (start < path.size() && path.at(start) == u'/')
        ++start;
    return path.mid(start).toLower();
}
