/*
 * Answers the follow and fans lists, the suggestions, the featured experts and the messages, and
 * makes one change: following several users at once. All handlers share one Relations object, made
 * at installation, and ask the world anew on each request. The paged lists are built in full and
 * then cut by RequestedPage::exactReply. Private paths are checked before their handler runs,
 * while the open experts path checks a named viewer itself.
 */
#include "devserver/routes/RelationRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/FeedWire.h"
#include "devserver/routes/PeopleWire.h"
#include "devserver/routes/RequestedPage.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevMessages.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/InvestorPortfolios.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <memory>

namespace {

// The server and the world are borrowed and must outlive the installed handlers; the accounts and
// portfolios are shared, and the feeds are held by value.
struct Relations {
    DevHttp &server;
    DevWorld &world;
    std::shared_ptr<DevAccounts> accounts;
    DevFeeds feeds;
    std::shared_ptr<InvestorPortfolios> portfolios;
};

// A person of a list, with the viewer's relation to them and their portfolio's return.
QJsonObject row(const Relations &relations, const DevPeople::Person &person, const QString &viewer) {
    // is_follow is the relation as a number in text, seen from `viewer`, not from the owner of the
    // list. The viewer is empty when the experts are read signed out.
    return {{QStringLiteral("user_id"), person.id},
            {QStringLiteral("nickname"), person.nickname},
            {QStringLiteral("headimgurl"), DevCatalogue::picture(relations.server.webPort(), person.avatar)},
            {QStringLiteral("level"), person.level},
            {QStringLiteral("earn_rate"), PeopleWire::rates(relations.portfolios->of(person.id).get()).total},
            {QStringLiteral("is_follow"), QString::number(DevPeople::relation(relations.world, viewer, person.id))}};
}

// The viewer's messages of one type ("0" for all), as the world keeps them.
QJsonArray messages(const DevWorld &world, const QString &userId, const QString &type) {
    // Only the exact text "0" lifts the filter; other text, an empty one included, is passed on as
    // the type to match.
    QJsonArray all;
    for (const DevMessages::Message &message :
         DevMessages::messages(world, userId, type == QLatin1String("0") ? std::nullopt : std::optional(type)))
        all.append(
            QJsonObject{{QStringLiteral("content"), message.content},
                        {QStringLiteral("create_time"), message.time},
                        {QStringLiteral("type"), message.type},
                        {QStringLiteral("read_status"), message.read ? QStringLiteral("1") : QStringLiteral("0")}});
    return all;
}

// The featured experts with the viewer's relation to each, their rates as their pages show them and the latest
// trade each of them posted.
QJsonArray experts(const Relations &relations, const QString &viewer) {
    QJsonArray all;
    for (const DevPeople::Person &expert : DevPeople::experts(relations.world)) {
        QJsonObject shown = row(relations, expert, viewer);
        // The experts carry the total rate under total_profit_rate, so the list's name for it is
        // dropped from the shared row.
        shown.remove(QStringLiteral("earn_rate"));
        const PeopleWire::Rates rates = PeopleWire::rates(relations.portfolios->of(expert.id).get());
        shown.insert(QStringLiteral("total_profit_rate"), rates.total);
        shown.insert(QStringLiteral("month_rise_rate"), rates.month);
        const std::optional<DevFeeds::Trade> trade = relations.feeds.lastTrade(expert.id);
        // Without a trade the key is still sent, holding an empty object.
        shown.insert(QStringLiteral("last_op"), trade ? FeedWire::lastTrade(*trade) : QJsonObject());
        all.append(shown);
    }
    return all;
}

// The followed or the fans of `owner`, as the world's follows hold them.
DevHttp::Reply people(const Relations &relations, const DevHttp::Request &request, const QString &owner, bool fans) {
    // Checked first, so that an unknown owner gets an error and not an empty list that looks like
    // a user without follows.
    if (!DevPeople::exists(relations.world, owner))
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
    // The owner decides who is listed, the viewer what is_follow says: when B reads A's fans, each
    // row tells B's relation to that fan.
    const QString viewer = request.params.value(QStringLiteral("userId"));
    QJsonArray all;
    for (const DevPeople::Person &person : DevPeople::related(relations.world, owner, fans))
        all.append(row(relations, person, viewer));
    // A page or size out of bounds is refused here with -3, not adjusted.
    return RequestedPage::exactReply(request, all);
}

// Owner and viewer are the same user here, as both come from userId.
DevHttp::Reply followed(Relations &relations, DevAccounts::Account &, const DevHttp::Request &request) {
    return people(relations, request, request.params.value(QStringLiteral("userId")), false);
}

// tuserId names the owner of the list, while userId remains the viewer.
DevHttp::Reply othersFollowed(Relations &relations, DevAccounts::Account &, const DevHttp::Request &request) {
    return people(relations, request, request.params.value(QStringLiteral("tuserId")), false);
}

// The final flag picks the direction: true lists those who follow the owner, false those the owner
// follows.
DevHttp::Reply fans(Relations &relations, DevAccounts::Account &, const DevHttp::Request &request) {
    return people(relations, request, request.params.value(QStringLiteral("userId")), true);
}

// Splits owner and viewer as othersFollowed does, but lists the fans.
DevHttp::Reply othersFans(Relations &relations, DevAccounts::Account &, const DevHttp::Request &request) {
    return people(relations, request, request.params.value(QStringLiteral("tuserId")), true);
}

// The users the world suggests to a newcomer, as their pages show them.
DevHttp::Reply suggested(Relations &relations, const DevHttp::Request &) {
    QJsonArray users;
    for (const DevPeople::Person &person : DevPeople::suggested(relations.world)) {
        // Starts from the counts and adds the person's own fields. No relation is included, as
        // this handler reads no viewer.
        QJsonObject user = PeopleWire::counts(DevPeople::counts(relations.world, person.id));
        user.insert(QStringLiteral("userId"), person.id);
        user.insert(QStringLiteral("nickname"), person.nickname);
        user.insert(QStringLiteral("headimgurl"), DevCatalogue::picture(relations.server.webPort(), person.avatar));
        user.insert(QStringLiteral("person_sign"), person.sign);
        users.append(user);
    }
    return DevHttp::Reply::success(users);
}

DevHttp::Reply followMany(Relations &relations, DevAccounts::Account &, const DevHttp::Request &request) {
    const QString viewer = request.params.value(QStringLiteral("userId"));
    // Empty pieces are dropped, so "12,,15," gives 12 and 15. Repeated ids are kept and passed on
    // as they are.
    const QStringList ids =
        request.params.value(QStringLiteral("fuserIds")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Every id is checked before any is followed, so one bad id refuses the whole request and
    // leaves the follows as they were. The viewer's own id is refused with the same reply as an
    // unknown user.
    for (const QString &id : ids) {
        if (id == viewer || !DevPeople::exists(relations.world, id))
            return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
    }
    // A list without ids also gets here and is answered as a success.
    DevPeople::follow(relations.world, viewer, ids);
    return DevHttp::Reply::success(QJsonObject{}, QStringLiteral("关注成功"));
}

// Readable signed out; a reader who names a viewer must be that viewer.
DevHttp::Reply featuredExperts(Relations &relations, const DevHttp::Request &request) {
    const QString viewer = request.params.value(QStringLiteral("userId"));
    // The sign-in is checked only when a viewer is named; without one the experts are shown to
    // anybody.
    if (!viewer.isEmpty() && !SignedIn::account(*relations.accounts, request))
        return SignedIn::refusal();
    return DevHttp::Reply::success(experts(relations, viewer));
}

DevHttp::Reply messageList(Relations &relations, DevAccounts::Account &, const DevHttp::Request &request) {
    // Messages are filtered by type before the cut, so page numbers count within the chosen type.
    return RequestedPage::exactReply(request, messages(relations.world, request.params.value(QStringLiteral("userId")),
                                                       request.params.value(QStringLiteral("type"))));
}

// The viewer's own lists and another user's.
const RouteTable::Private<Relations> PrivatePaths[] = {
    {"relate/followlist", followed},
    {"relate/tafollowlist", othersFollowed},
    {"relate/fanslist", fans},
    {"relate/tafanslist", othersFans},
    {"Relate/Follows", followMany, DevHttp::Kind::Change},
    {"message/list", messageList},
};

// featuredExperts belongs here, not among the private paths, because it must also answer readers
// who are not signed in.
const RouteTable::Open<Relations> OpenPaths[] = {
    {"account/GetDefaultFollow", suggested},
    {"Account/FundDaren", featuredExperts},
};

} // namespace

void installRelationRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<InvestorPortfolios> &portfolios) {
    // The values follow the order in which Relations declares its fields, so reordering the fields
    // means reordering them here. Both tables then share this one object.
    const auto relations = std::make_shared<Relations>(Relations{server, world, accounts, DevFeeds(world), portfolios});
    RouteTable::install(server, accounts, relations, PrivatePaths);
    RouteTable::install(server, relations, OpenPaths);
}
