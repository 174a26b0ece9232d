/*
 * Reads and changes users' lists of watched codes. Each request picks one of two lists by its
 * "type", and the changes act on the list of the "userId" it names. Adding checks the code against
 * the world, while deleting and reordering take codes as they come. Reading therefore looks every
 * code up again and leaves out those without a fund.
 */
#include "devserver/routes/WatchListRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevProgrammes.h"
#include "devserver/world/DevWatchLists.h"
#include "devserver/world/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// "1" the programmes, anything else the funds.
DevWatchLists::Kind kindOf(const Request &request) {
    // A missing type reads as empty and so means the funds.
    return request.params.value(QStringLiteral("type")) == QLatin1String("1") ? DevWatchLists::Kind::Programme
                                                                              : DevWatchLists::Kind::Fund;
}

// The route table hands its handlers one shared object, and this is all they need in it. The world
// is held by reference and must outlive the routes.
struct WatchLists {
    DevWorld &world;
};

// Changes belong to a signed-in user of the world.
Reply watch(WatchLists &lists, DevAccounts::Account &, const Request &request) {
    const QString code = request.params.value(QStringLiteral("code"));
    // Decides both where the code is looked up and which message a refusal carries, so a
    // programme's code sent without its type is searched for among the funds.
    const bool programme = kindOf(request) == DevWatchLists::Kind::Programme;
    const bool known = programme ? DevProgrammes::exists(lists.world, code) : DevCatalogue::exists(lists.world, code);
    if (!known)
        return Reply::failure(QStringLiteral("-3"),
                              programme ? QStringLiteral("组合不存在") : QStringLiteral("基金不存在"));
    // Reached only with a code the world holds, which keeps unknown codes out of the list on this
    // path.
    DevWatchLists::add(lists.world, request.params.value(QStringLiteral("userId")), kindOf(request), code);
    return Reply::success(QJsonObject{}, QStringLiteral("添加自选成功"));
}

// The code is not looked up, so one the world does not hold can still be taken off a list. The
// reply is the same success whether or not the code was listed.
Reply unwatch(WatchLists &lists, DevAccounts::Account &, const Request &request) {
    DevWatchLists::remove(lists.world, request.params.value(QStringLiteral("userId")), kindOf(request),
                          request.params.value(QStringLiteral("code")));
    return Reply::success(QJsonObject{}, QStringLiteral("删除自选成功"));
}

// The whole list in its new order; what it leaves out is deleted.
Reply reorder(WatchLists &lists, DevAccounts::Account &, const Request &request) {
    // Empty parts are dropped: "000001,,000002," gives two codes. An empty or missing "codes"
    // gives none, which empties the list.
    const QStringList codes = request.params.value(QStringLiteral("codes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    DevWatchLists::replace(lists.world, request.params.value(QStringLiteral("userId")), kindOf(request), codes);
    return Reply::success(QJsonObject{}, QStringLiteral("保存成功"));
}

// Anyone's list may be read.
Reply watchedFunds(WatchLists &lists, const Request &request) {
    // Names the list's owner, not the reader. An unknown owner is a failure, while a known one
    // without funds gets a success with an empty array.
    const QString userId = request.params.value(QStringLiteral("userId"));
    if (!DevPeople::exists(lists.world, userId))
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
    QJsonArray rows;
    // Rows keep the order of the codes, so a saved reordering shows here.
    for (const QString &code : DevWatchLists::codes(lists.world, userId, DevWatchLists::Kind::Fund)) {
        // A reordered list may name a code the world does not hold, which has nothing to show or open.
        const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(lists.world, code);
        if (!fund)
            continue;
        rows.append(QJsonObject{{QStringLiteral("name"), fund->name},
                                {QStringLiteral("code"), fund->code},
                                {QStringLiteral("fund_net"), fund->net},
                                {QStringLiteral("last_rise"), fund->lastRise},
                                {QStringLiteral("month_rise"), fund->monthRise},
                                {QStringLiteral("year_rate"), QString()},
                                {QStringLiteral("fund_money_type"), fund->moneyType}});
    }
    return Reply::success(rows, QStringLiteral("成功"));
}

using Kind = DevHttp::Kind;

// Listed with the account check, since each of these changes the list of the user the request
// names.
const RouteTable::Private<WatchLists> Changes[] = {
    {"optional/addoptional", watch, Kind::Change},
    {"optional/delOptional", unwatch, Kind::Change},
    {"optional/editOptional", reorder, Kind::Change},
};

// Open to guests; just the funds' list is read here.
const RouteTable::Open<WatchLists> Reads[] = {
    {"optional/getOptionalFund", watchedFunds},
};

} // namespace

void installWatchListRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {
    // One object serves both tables, so changes and reads work on the same world.
    const auto lists = std::make_shared<WatchLists>(WatchLists{world});
    RouteTable::install(server, accounts, lists, Changes);
    RouteTable::install(server, lists, Reads);
}
