/*
 * Answers requests about one investor's page by reading and changing the shared world. A request
 * first has its reader checked, either by the handler for open paths or by the route table for
 * private ones. The handler then checks that the user or question it names fits, and only after
 * that calls the world or UserPages. One UserPages object serves both path tables, so the written
 * portfolios it keeps are reused from one request to the next. Refusals for an unfit user or
 * question carry the code "-3" and leave the world unchanged.
 */
#include "devserver/routes/UserPageRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/SimulatedBooks.h"
#include "devserver/routes/PeopleWire.h"
#include "devserver/routes/RequestedPage.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/routes/WrittenReadings.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevQuestions.h"
#include "devserver/world/DevWatchLists.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/InvestorPortfolios.h"
#include "devserver/world/TradingCalendar.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <utility>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// Gathers what the handlers need to build a page. It does not check that a user exists or who is
// reading: the handlers do both before they call it.
class UserPages {
public:
    // The world and the server are kept by reference, so both must outlive the routes; the
    // accounts and portfolios are shared and kept alive from here.
    UserPages(DevWorld &world, const DevHttp &server, std::shared_ptr<DevAccounts> accounts,
              std::shared_ptr<InvestorPortfolios> portfolios)
        : m_world(world)
        , m_server(server)
        , m_accounts(std::move(accounts))
        , m_portfolios(std::move(portfolios)) {}

    // Hands out a changeable world from a const object, which the question handlers need to add,
    // answer and remove.
    DevWorld &world() const { return m_world; }
    DevAccounts &accounts() const { return *m_accounts; }
    bool exists(const QString &userId) const { return DevPeople::exists(m_world, userId); }

    // Depends on the direction: the viewer comes first and the user looked at second. Replies
    // carry the number as text.
    int relation(const QString &viewer, const QString &user) const {
        return DevPeople::relation(m_world, viewer, user);
    }

    // Applied once: following twice changes nothing.
    void follow(const QString &viewer, const QString &user, bool on) { DevPeople::follow(m_world, viewer, user, on); }

    // The page of a user the world holds.
    QJsonObject profile(const QString &viewer, const QString &user) {
        // An unknown user would give a page of empty fields instead of an error, which is why
        // userProfile asks exists() first.
        const DevPeople::Person person = DevPeople::person(m_world, user).value_or(DevPeople::Person());
        const QJsonObject counts = PeopleWire::counts(DevPeople::counts(m_world, user));
        // A guest's viewer id is empty, so it differs from the id of a user and the page counts as
        // someone else's. The number of unanswered questions is then written as "0" instead of
        // being counted.
        const bool own = viewer == user;
        // The pointer is null for a user without a portfolio. The shared pointer behind it is a
        // temporary that lives until this statement ends, so the pointer must not be stored for
        // later use.
        const PeopleWire::Rates rates = PeopleWire::rates(m_portfolios->of(user).get());
        return {{QStringLiteral("nickname"), person.nickname},
                {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), person.avatar)},
                {QStringLiteral("sex"), person.sex},
                {QStringLiteral("person_sign"), person.sign},
                {QStringLiteral("publicCnt"), counts.value(QLatin1String("publicCnt"))},
                {QStringLiteral("fansCnt"), counts.value(QLatin1String("fansCnt"))},
                {QStringLiteral("followCnt"), counts.value(QLatin1String("followCnt"))},
                {QStringLiteral("questionCnt"), QString::number(own ? DevQuestions::unanswered(m_world, user) : 0)},
                {QStringLiteral("optionalCnt"), QString::number(DevWatchLists::count(m_world, user))},
                {QStringLiteral("is_follow"), QString::number(relation(viewer, user))},
                {QStringLiteral("level"), person.level},
                {QStringLiteral("TotalProfitRate"), rates.total},
                {QStringLiteral("TotalHs300Rate"), rates.index}};
    }

    QJsonObject holdings(const QString &user) const {
        // Holding the shared pointer keeps this portfolio alive until the reply is built, and its
        // identity tells m_written whether the kept JSON still fits.
        const std::shared_ptr<const InvestorPortfolio> portfolio = m_portfolios->of(user);
        // An investor without a portfolio has nothing to show.
        if (!portfolio)
            return {{QStringLiteral("first_time"), QString()}, {QStringLiteral("fund_list"), QJsonArray()}};
        // Its curve is a point for every trading day it was held.
        QJsonObject shown = m_written.of(user, portfolio, PeopleWire::portfolio);
        // A plan that was wound up stays listed, without a fund page.
        QJsonArray funds = shown.value(QLatin1String("fund_list")).toArray();
        // The row is added to this reply's own copy of the list. The JSON kept in m_written stays
        // without it, so a second visit shows the row once and not twice.
        funds.append(QJsonObject{{QStringLiteral("fund_name"), QStringLiteral("已清盘理财计划")},
                                 {QStringLiteral("fund_code"), QStringLiteral("--")},
                                 {QStringLiteral("amount"), QStringLiteral("0")},
                                 {QStringLiteral("hold_rate"), QStringLiteral("0")},
                                 {QStringLiteral("fund_last_profit"), QStringLiteral("0")},
                                 {QStringLiteral("fund_money_type"), QStringLiteral("-1")}});
        // A JSON array taken out of an object is a copy, so the longer list has to be put back.
        shown.insert(QStringLiteral("fund_list"), funds);
        // Worked out on each visit rather than kept with the written portfolio, since new orders
        // can appear while the portfolio object stays the same.
        shown.insert(QStringLiteral("last_time"), QString::number(latestChange(user, *portfolio)));
        // How many changes the reader has not seen: the world is told of no reader opening the list of changes, so
        // it counts none as unseen rather than the same ones again at every visit.
        shown.insert(QStringLiteral("unread"), QStringLiteral("0"));
        return shown;
    }

    // The latest change of the user's portfolio: the newest of the changes its page lists, and never before it was
    // bought, which is its first.
    qint64 latestChange(const QString &user, const InvestorPortfolio &portfolio) const {
        // The start is the floor: with a start at 100 and orders at 90 and 150 the result is 150,
        // and with the order at 90 alone it stays 100.
        qint64 latest = TradingCalendar::startOf(portfolio.started);
        // A user without a simulated book keeps the start as the latest change.
        if (const std::optional<SimulatedBook> book = m_simulated.bookOf(*m_accounts, user)) {
            for (const SimulatedOrder &change : book->orders)
                latest = qMax(latest, change.createDate);
        }
        // The caller writes it as text under "last_time".
        return latest;
    }

    // Newest first.
    QJsonArray questions(const QString &user, const RequestedPage &page) const {
        // Stays empty for a user without questions or a page past the end, which is still a
        // successful reply.
        QJsonArray list;
        for (const DevQuestions::Question &question : DevQuestions::page(m_world, user, page.first, page.size)) {
            // Converted once because the question and its answer both carry it.
            const QString created = QString::number(question.created);
            QJsonObject object{
                {QStringLiteral("qid"), question.qid},
                {QStringLiteral("question"), question.text},
                {QStringLiteral("create_time"), created},
                {QStringLiteral("quser_id"), question.asker},
                {QStringLiteral("auser_id"), user},
                {QStringLiteral("nickname"), question.nickname},
                {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), question.avatar)},
                {QStringLiteral("status"), question.answer.isEmpty() ? "0" : "1"}};
            // An open question has no "answer" key at all, so a reader can go by "status" or by
            // the key. The answer's id is the question's with a 9 in front: "12" gives "912".
            if (!question.answer.isEmpty())
                object.insert(QStringLiteral("answer"),
                              QJsonObject{{QStringLiteral("aid"), QString(u'9' + question.qid)},
                                          {QStringLiteral("answer"), question.answer},
                                          {QStringLiteral("answer_time"), created},
                                          {QStringLiteral("user_id"), user},
                                          {QStringLiteral("qid"), question.qid}});
            list.append(object);
        }
        return list;
    }

private:
    // Must stay declared before m_simulated, whose initializer uses it: members are initialized in
    // the order they are declared.
    DevWorld &m_world;
    // Pictures are addressed on the server's web port, known once it started.
    const DevHttp &m_server;
    // Shared with the route table, which gets the same accounts for the private paths.
    std::shared_ptr<DevAccounts> m_accounts;
    // Gives null for a user without a portfolio; holdings() checks for that before it reads one.
    std::shared_ptr<InvestorPortfolios> m_portfolios;
    // Where the changes of a portfolio are listed.
    mutable SimulatedBooks m_simulated{m_world};
    // Each investor's portfolio as its page writes it.
    mutable WrittenReadings<InvestorPortfolio> m_written;
};

// A reader who names a viewer must be that viewer; a reader who names none reads as a guest.
bool readerAllowed(DevAccounts &accounts, const DevHttp::Request &request) {
    // The empty test comes first, so a guest is let through without any account being looked up. A
    // named viewer passes only when an account is found for the request.
    return request.params.value(QStringLiteral("userId")).isEmpty() || SignedIn::account(accounts, request);
}

// "destId" is the user whose page is shown and "userId" is the reader. The reader is checked
// first, so a refused one does not learn whether the user exists.
Reply userProfile(UserPages &pages, const Request &request) {
    if (!readerAllowed(pages.accounts(), request))
        return SignedIn::refusal();
    const QString user = request.params.value(QStringLiteral("destId"));
    if (!pages.exists(user))
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
    return Reply::success(pages.profile(request.params.value(QStringLiteral("userId")), user));
}

// Shared by follow and unfollow, which differ in `on` alone.
Reply related(UserPages &pages, const Request &request, bool on) {
    const QString viewer = request.params.value(QStringLiteral("userId"));
    const QString user = request.params.value(QStringLiteral("fuserId"));
    // Users cannot follow themselves; trying to gives the same answer as an unknown user.
    if (user == viewer || !pages.exists(user))
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
    // The change comes before the reply reads the relation, so the reply carries the new state.
    // Repeating the request gives the same relation and message again.
    pages.follow(viewer, user, on);
    return Reply::success(QJsonObject{{QStringLiteral("relation"), QString::number(pages.relation(viewer, user))}},
                          on ? QStringLiteral("关注成功") : QStringLiteral("取消关注成功"));
}

// The account is left unnamed because the viewer's id is read from the request. The route table
// calls this with the signed-in account.
Reply follow(UserPages &pages, DevAccounts::Account &, const Request &request) {
    return related(pages, request, true);
}

// Unfollowing a user who was not followed is no error; it ends in the same relation.
Reply unfollow(UserPages &pages, DevAccounts::Account &, const Request &request) {
    return related(pages, request, false);
}

Reply userHoldings(UserPages &pages, const Request &request) {
    // "userId" is the page's user here; the viewer and their pair come as "myUserId" and "userAuthStr".
    Request reader = request;
    // The copy serves the check alone: readerAllowed looks at "userId", so the viewer's id has to
    // stand there. The page's user is still read from the untouched request below.
    reader.params.insert(QStringLiteral("userId"), request.params.value(QStringLiteral("myUserId")));
    if (!readerAllowed(pages.accounts(), reader))
        return SignedIn::refusal();
    const QString user = request.params.value(QStringLiteral("userId"));
    if (!pages.exists(user))
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
    return Reply::success(pages.holdings(user));
}

// Anyone may read the questions put to a user ("userId"); the viewer ("curUserId") comes without a pair.
Reply questions(UserPages &pages, const Request &request) {
    // No check that the user exists is made here; the list is returned as the world gives it.
    return Reply::success(pages.questions(request.params.value(QStringLiteral("userId")), RequestedPage::of(request)));
}

// The asker is "userId" and the one asked is "auserId". An unknown user and an empty text get the
// same refusal, and nothing is stored.
Reply askQuestion(UserPages &pages, DevAccounts::Account &, const Request &request) {
    const QString asked = request.params.value(QStringLiteral("auserId"));
    const QString text = request.params.value(QStringLiteral("content"));
    if (!pages.exists(asked) || text.isEmpty())
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("提问失败"));
    DevQuestions::add(pages.world(), request.params.value(QStringLiteral("userId")), asked, text);
    return Reply::success(QJsonObject{}, QStringLiteral("提问成功"));
}

Reply answerQuestion(UserPages &pages, DevAccounts::Account &, const Request &request) {
    const QString qid = request.params.value(QStringLiteral("qid"));
    const QString text = request.params.value(QStringLiteral("content"));
    // Ownership is checked by comparing the user the question was put to with the one signed in.
    // Someone else's question is refused as if it did not exist, and so is an empty answer, which
    // would leave the question looking unanswered.
    if (DevQuestions::askedOf(pages.world(), qid) != request.params.value(QStringLiteral("userId")) || text.isEmpty())
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("问题不存在"));
    DevQuestions::answer(pages.world(), qid, text);
    return Reply::success(QJsonObject{}, QStringLiteral("回复成功"));
}

Reply removeQuestion(UserPages &pages, DevAccounts::Account &, const Request &request) {
    const QString qid = request.params.value(QStringLiteral("qid"));
    // The check must stand before the removal, which is told only the question's id and not who
    // asks for it.
    if (DevQuestions::askedOf(pages.world(), qid) != request.params.value(QStringLiteral("userId")))
        return Reply::failure(QStringLiteral("-3"), QStringLiteral("问题不存在"));
    DevQuestions::remove(pages.world(), qid);
    return Reply::success(QJsonObject{}, QStringLiteral("删除成功"));
}

using Kind = DevHttp::Kind;

// These handlers get no account, so those that care who is reading check it themselves.
const RouteTable::Open<UserPages> OpenPaths[] = {
    {"account/OtherUserInfo", userProfile},
    {"account/GetUserHoldFund", userHoldings},
    {"userqa/getlist", questions},
};

// Changes of state belong here and not among the open paths: being listed here is what brings the
// account check before the handler.
const RouteTable::Private<UserPages> PrivatePaths[] = {
    {"relate/follow", follow, Kind::Change},        {"relate/unfollow", unfollow, Kind::Change},
    {"userqa/question", askQuestion, Kind::Change}, {"userqa/answer", answerQuestion, Kind::Change},
    {"userqa/del", removeQuestion, Kind::Change},
};

} // namespace

// Call it while the server is being set up; picture addresses ask for the web port at each reply,
// so the server need not have started yet.
void installUserPageRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevAccounts> &accounts,
                           const std::shared_ptr<InvestorPortfolios> &portfolios) {
    // Both installs get the same object; two would each keep their own written portfolios.
    const auto pages = std::make_shared<UserPages>(world, server, accounts, portfolios);
    RouteTable::install(server, pages, OpenPaths);
    RouteTable::install(server, accounts, pages, PrivatePaths);
}
