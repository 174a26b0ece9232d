/*
 * Serves a three-step purchase of another user's portfolio: showing it, ordering it and reading
 * the order back. An order stores the amount and the payment type; the split over the funds is
 * worked out again by detail on each read. Orders live in a map in memory shared by the last two
 * handlers, so they are lost when the server ends. Each handler checks the sign-in first.
 */
#include "devserver/FollowBuyRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevMoney.h"
#include "devserver/DevServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

namespace {

using Request = DevServer::Request;
using Reply = DevServer::Reply;
using DevMoney::decimal;

// 1000.00 yuan, the smallest order accepted.
constexpr qint64 MinimumCents = 100000;
const QString CashFund = QStringLiteral("000000");

struct Holding {
    const char *code;
    const char *name;
    // Hundredths of a percent, so 4000 is 40%. The portfolio's three shares add up to 10000. Like
    // cents they count hundredths, which is why decimal formats both.
    qint64 basisPoints;
    const char *feeRate;
};

// Every user's portfolio on the development server: rates that do not divide evenly, and the cash fund.
const Holding Portfolio[] = {
    {"510301", "青屿纯债A", 4000, "0.60"}, {"520101", "星桥科技先锋", 3333, "1.20"}, {"000000", "禾丰货币A", 2667, ""}};

// An order as it was placed. userId is the buyer and tuserId the person followed; createdAt is in
// seconds since the epoch. herName is copied at purchase, so a later change of nickname leaves old
// orders as they were.
struct Record {
    QString id;
    QString userId;
    QString tuserId;
    QString herName;
    qint64 cents = 0;
    QString payType;
    qint64 createdAt = 0;
};

// An unknown user and one with an empty nickname both get a name made from the id, so the
// portfolio has an owner's name in either case.
QString nameOf(DevAccounts &accounts, const QString &userId) {
    const DevAccounts::Account *owner = accounts.byUserId(userId);
    const QString nick = owner ? owner->user.value(QStringLiteral("nick")).toString() : QString();
    return nick.isEmpty() ? QStringLiteral("投资者%1").arg(userId) : nick;
}

QJsonObject portfolio(const QString &herName) {
    QJsonArray funds;
    // Fund names hold Chinese text and need fromUtf8, while codes and rates are plain ASCII.
    for (const Holding &holding : Portfolio)
        funds.append(QJsonObject{{QStringLiteral("fund_code"), QLatin1String(holding.code)},
                                 {QStringLiteral("fund_name"), QString::fromUtf8(holding.name)},
                                 {QStringLiteral("hold_rate"), decimal(holding.basisPoints)},
                                 {QStringLiteral("fee_rate"), QLatin1String(holding.feeRate)}});
    return {{QStringLiteral("min_pic"), decimal(MinimumCents)},
            {QStringLiteral("her_name"), herName},
            {QStringLiteral("fund_list"), funds}};
}

// The record's funds with their parts: the remainder of the split on the largest holding; from the cash account
// the cash fund is not bought again.
QJsonObject detail(const Record &record) {
    QJsonArray info;
    qint64 given = 0;
    QList<qint64> parts;
    for (const Holding &holding : Portfolio) {
        // Integer division rounds each part down. For 100001 cents the parts are 40000, 33330 and
        // 26670, one cent short of the whole.
        parts.append(record.cents * holding.basisPoints / 10000);
        given += parts.last();
    }
    // Puts the missing cents on the first part, here making it 40001, so the parts add up to the
    // order exactly. This relies on the largest holding standing first in Portfolio.
    parts[0] += record.cents - given;
    qint64 total = 0;
    for (int i = 0; i < parts.size(); ++i) {
        // Skipping comes after the split, so the other parts keep their size: 100001 cents paid
        // with type "1" list 40001 and 33330, and the total becomes 73331.
        if (record.payType == QLatin1String("1") && QLatin1String(Portfolio[i].code) == CashFund)
            continue;
        total += parts.at(i);
        info.append(QJsonObject{{QStringLiteral("fund_code"), QLatin1String(Portfolio[i].code)},
                                {QStringLiteral("fund_name"), QString::fromUtf8(Portfolio[i].name)},
                                {QStringLiteral("amount"), decimal(parts.at(i))},
                                {QStringLiteral("status_name"), QStringLiteral("确认中")}});
    }
    return {{QStringLiteral("allAmount"), decimal(total)},
            {QStringLiteral("sum"), QString::number(info.size())},
            {QStringLiteral("her_name"), record.herName},
            {QStringLiteral("create_time"), QString::number(record.createdAt)},
            {QStringLiteral("info"), info}};
}

} // namespace

void installFollowBuyRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    // The handlers hold shared pointers to this map and to the accounts, which keeps both alive
    // after this function returns. Each call starts with an empty map.
    const auto records = std::make_shared<QMap<QString, Record>>();
    server.route(QStringLiteral("account/buyOtherPlan"), [accounts](const Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        return Reply::success(portfolio(nameOf(*accounts, request.params.value(QStringLiteral("tuserId")))));
    });
    server.route(QStringLiteral("fundinfo/buyFundGroup"), [accounts, records](const Request &request) {
        DevAccounts::Account *account = accounts->authorised(request);
        if (!account)
            return DevAccounts::notSignedIn();
        // Without the test for an empty trade password, an account that has none would accept a
        // request that leaves the password out.
        if (account->tradePassword.isEmpty() ||
            request.params.value(QStringLiteral("password")) != account->tradePassword)
            return Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码错误"));
        const QString payType = request.params.value(QStringLiteral("payType"));
        if (payType != QLatin1String("1") && payType != QLatin1String("2"))
            return Reply::failure(QStringLiteral("201"), QStringLiteral("支付方式错误"));
        const qint64 amount = DevMoney::hundredths(request.params.value(QStringLiteral("price")));
        // Also turns away zero and negative amounts; exactly 100000 cents passes.
        if (amount < MinimumCents)
            return Reply::failure(QStringLiteral("201"),
                                  QStringLiteral("购买金额不能低于%1元").arg(decimal(MinimumCents)));
        const QString tuserId = request.params.value(QStringLiteral("vuserId"));
        // The map's size can serve as the next number because orders are not removed: the first is
        // 660001, the second 660002.
        Record record{QString::number(660001 + records->size()),
                      account->user.value(QStringLiteral("userId")).toString(),
                      tuserId,
                      nameOf(*accounts, tuserId),
                      amount,
                      payType,
                      QDateTime::currentSecsSinceEpoch()};
        records->insert(record.id, record);
        return Reply::success(QJsonObject{{QStringLiteral("orderFunds"), record.id}}, QStringLiteral("购买成功"));
    });
    server.route(QStringLiteral("userassets/BuyGroupInfo"), [accounts, records](const Request &request) {
        const DevAccounts::Account *account = accounts->authorised(request);
        if (!account)
            return DevAccounts::notSignedIn();
        const auto found = records->constFind(request.params.value(QStringLiteral("recordId")));
        // Someone else's order gets the same answer as a missing one, so the reply does not reveal
        // that it exists.
        if (found == records->cend() || found->userId != account->user.value(QStringLiteral("userId")).toString())
            return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
        return Reply::success(detail(*found));
    });
}
