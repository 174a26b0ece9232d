#include "devserver/routes/WatchListRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

bool isProgramme(const Request &request) {
    return request.params.value(QStringLiteral("type")) == QLatin1String("1");
}

QString table(const Request &request) {
    return isProgramme(request) ? QStringLiteral("watch_programmes") : QStringLiteral("watch_funds");
}

QString column(const Request &request) {
    return isProgramme(request) ? QStringLiteral("programme") : QStringLiteral("code");
}

} // namespace

void installWatchListRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts) {

    // Changes belong to a signed-in user of the world.
    const auto change = [&server, accounts](const QString &path,
                                            const std::function<Reply(const QString &, const Request &)> &apply) {
        server.route(path, [accounts, apply](const Request &request) {
            if (!accounts->authorised(request))
                return DevAccounts::notSignedIn();
            return apply(request.params.value(QStringLiteral("userId")), request);
        });
    };

    change(QStringLiteral("optional/addoptional"), [&world](const QString &userId, const Request &request) {
        const QString code = request.params.value(QStringLiteral("code"));
        const bool known = isProgramme(request) ? DevCatalogue::programmeExists(world, code)
                                                : !DevCatalogue::fund(world, code).isEmpty();
        if (!known)
            return Reply::failure(QStringLiteral("-3"),
                                  isProgramme(request) ? QStringLiteral("组合不存在") : QStringLiteral("基金不存在"));
        // The newest comes first.
        world.exec(QStringLiteral("INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, (SELECT "
                                  "coalesce(min(position), 1) - 1 FROM %1 WHERE user_id = ?))")
                       .arg(table(request), column(request)),
                   {userId, code, userId});
        return Reply::success(QJsonObject{}, QStringLiteral("添加自选成功"));
    });

    change(QStringLiteral("optional/delOptional"), [&world](const QString &userId, const Request &request) {
        world.exec(QStringLiteral("DELETE FROM %1 WHERE user_id = ? AND %2 = ?").arg(table(request), column(request)),
                   {userId, request.params.value(QStringLiteral("code"))});
        return Reply::success(QJsonObject{}, QStringLiteral("删除自选成功"));
    });

    // The whole list in its new order; what it leaves out is deleted.
    change(QStringLiteral("optional/editOptional"), [&world](const QString &userId, const Request &request) {
        const QStringList codes =
            request.params.value(QStringLiteral("codes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        world.transaction([&] {
            world.exec(QStringLiteral("DELETE FROM %1 WHERE user_id = ?").arg(table(request)), {userId});
            for (int i = 0; i < codes.size(); ++i)
                world.exec(QStringLiteral("INSERT OR IGNORE INTO %1(user_id, %2, position) VALUES (?, ?, ?)")
                               .arg(table(request), column(request)),
                           {userId, codes.at(i), i + 1});
        });
        return Reply::success(QJsonObject{}, QStringLiteral("保存成功"));
    });

    // Anyone's list may be read.
    server.route(QStringLiteral("optional/getOptionalFund"), [&world](const Request &request) {
        const QString userId = request.params.value(QStringLiteral("userId"));
        if (!DevPeople::exists(world, userId))
            return Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
        QJsonArray rows;
        for (const QJsonObject &watched :
             world.rows(QStringLiteral("SELECT code FROM watch_funds WHERE user_id = ? ORDER BY position"), {userId})) {
            const QJsonObject fund = DevCatalogue::fund(world, watched.value(QLatin1String("code")).toString());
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
