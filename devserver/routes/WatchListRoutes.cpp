#include "devserver/routes/WatchListRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/SignedIn.h"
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
    return request.params.value(QStringLiteral("type")) == QLatin1String("1") ? DevWatchLists::Kind::Programme
                                                                              : DevWatchLists::Kind::Fund;
}

} // namespace

void installWatchListRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {

    // Changes belong to a signed-in user of the world.
    const auto change = [&server, accounts](const QString &path,
                                            const std::function<Reply(const QString &, const Request &)> &apply) {
        server.route(
            path,
            [accounts, apply](const Request &request) {
                if (!SignedIn::account(*accounts, request))
                    return SignedIn::refusal();
                return apply(request.params.value(QStringLiteral("userId")), request);
            },
            DevHttp::Kind::Change);
    };

    change(QStringLiteral("optional/addoptional"), [&world](const QString &userId, const Request &request) {
        const QString code = request.params.value(QStringLiteral("code"));
        const bool programme = kindOf(request) == DevWatchLists::Kind::Programme;
        const bool known = programme ? DevProgrammes::exists(world, code) : !DevCatalogue::fund(world, code).isEmpty();
        if (!known)
            return Reply::failure(QStringLiteral("-3"),
                                  programme ? QStringLiteral("组合不存在") : QStringLiteral("基金不存在"));
        DevWatchLists::add(world, userId, kindOf(request), code);
        return Reply::success(QJsonObject{}, QStringLiteral("添加自选成功"));
    });

    change(QStringLiteral("optional/delOptional"), [&world](const QString &userId, const Request &request) {
        DevWatchLists::remove(world, userId, kindOf(request), request.params.value(QStringLiteral("code")));
        return Reply::success(QJsonObject{}, QStringLiteral("删除自选成功"));
    });

    // The whole list in its new order; what it leaves out is deleted.
    change(QStringLiteral("optional/editOptional"), [&world](const QString &userId, const Request &request) {
        const QStringList codes =
            request.params.value(QStringLiteral("codes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        DevWatchLists::replace(world, userId, kindOf(request), codes);
        return Reply::success(QJsonObject{}, QStringLiteral("保存成功"));
    });

    // Anyone's list may be read.
    server.route(QStringLiteral("optional/getOptionalFund"), [&world](const Request &request) {
        const QString userId = request.params.value(QStringLiteral("userId"));
        if (!DevPeople::exists(world, userId))
            return Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
        QJsonArray rows;
        for (const QString &code : DevWatchLists::codes(world, userId, DevWatchLists::Kind::Fund)) {
            const QJsonObject fund = DevCatalogue::fund(world, code);
            rows.append(QJsonObject{{QStringLiteral("name"), fund.value(QLatin1String("name"))},
                                    {QStringLiteral("code"), fund.value(QLatin1String("code"))},
                                    {QStringLiteral("fund_net"), fund.value(QLatin1String("net"))},
                                    {QStringLiteral("last_rise"), fund.value(QLatin1String("last_rise"))},
                                    {QStringLiteral("month_rise"), fund.value(QLatin1String("month_rise"))},
                                    {QStringLiteral("year_rate"), QString()},
                                    {QStringLiteral("fund_money_type"), fund.value(QLatin1String("money_type"))}});
        }
        return Reply::success(rows, QStringLiteral("成功"));
    });
}
