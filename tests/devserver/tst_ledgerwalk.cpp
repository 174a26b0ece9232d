#include "LedgerWalkScreens.h"

#include "app/AppScreens.h"
#include "core/net/DataCenter.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/Pricing.h"
#include "devserver/world/TradingCalendar.h"
#include "platform/Window.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTimeZone>

#include <memory>
#include <optional>

// A seeded random walk of the real account's money through the app's own screens (buys and sales by card or cash,
// cancels, top-ups, withdrawals, programmes bought and redeemed, a follow-buy, a simulated buy) and of the server's
// clock over weekends and holidays. After every step the screens must agree with each other and with what the walk
// did: the total is the sum of its parts, an order of the user's own changes it by what came from or went to the
// bank and nothing else, every movement of cash has its record, every date promised is a trading day and the one its
// result shows, and confirmed shares are the money less the fee at the fund's net value of the day.
//
// CI walks a few fixed seeds. By hand: LEDGER_WALK_SEED=42 LEDGER_WALK_STEPS=60 tst_ledgerwalk
class TestLedgerWalk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void walk_data();
    void walk();

private:
    using Screens = LedgerWalkScreens;

    // An order the walk placed, with what it expects of it.
    struct Placed {
        QString what;
        DealItemModel deal;
        QString fund;
        // Money of a buy, shares of a sale.
        qint64 amount = 0;
        bool cash = false;
        // The day it settles on; a sale's money is in the cash account from then.
        QDate promised;
        qint64 fee = -1;
        bool cancelled = false;
        bool settled = false;
        // A paid sale's money, which the cash account holds.
        qint64 proceeds = 0;
    };

    struct Walker;

    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<Window> m_window;
    NavigationController *m_nav = nullptr;
};

namespace {

const QTimeZone &shanghai() {
    static const QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));
    return zone;
}

QDateTime at(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, shanghai());
}

// The walks CI takes: a start, in Shanghai, by a weekend or a holiday, and a number of steps.
struct Start {
    const char *time;
    int steps;
};
// Under the sanitizers each step costs several times as much: the walks are shorter there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEDGER_WALK_SANITIZED
#endif
#endif
#ifdef LEDGER_WALK_SANITIZED
constexpr int Steps = 12;
#else
constexpr int Steps = 40;
#endif
const Start Starts[] = {{"2026-09-28 10:00", Steps}, {"2026-12-30 14:30", Steps}, {"2026-09-24 16:00", Steps}};

// "MM-dd" as the day of that month and day nearest `near`.
QDate dayNear(const QString &monthDay, const QDate &near) {
    const QDate same = QDate::fromString(QString::number(near.year()) + u'-' + monthDay, QStringLiteral("yyyy-MM-dd"));
    if (!same.isValid())
        return {};
    if (same.daysTo(near) > 180)
        return same.addYears(1);
    return near.daysTo(same) > 180 ? same.addYears(-1) : same;
}

} // namespace

// One walk: its random stream, the steps it took, and what it expects of the screens.
struct TestLedgerWalk::Walker {
    Walker(TestServer &server, NavigationController *nav, quint32 seed)
        : server(server)
        , screens(server, nav)
        , random(seed) {}

    TestServer &server;
    Screens screens;
    QRandomGenerator random;
    QStringList steps;
    QList<Placed> orders;
    QStringList programmeOrders;
    // Programme orders redeemed and not yet paid, and the money of those paid.
    QStringList redeeming;
    qint64 redeemed = 0;

    // The figures of the step before.
    Screens::RealAccount before;
    int sinceClock = 0;
    // The cash account at the start, and what the walk's own movements did to it since.
    qint64 startCash = 0;
    qint64 startIncome = 0;
    qint64 moved = 0;
    // The money brought from the bank so far, less what went back to it.
    qint64 brought = 0;

    qint64 now() const { return server.world().now(); }
    QDate today() const { return at(now()).date(); }
    WorldSession me() const {
        const User *user = User::shareInstance();
        return {server, user->userId, user->userAuthStr};
    }
    int pick(int bound) { return int(random.bounded(bound)); }
    qint64 money(int low, int high) { return qint64(low + pick(high - low)) * 100 + pick(100); }

    // --- the steps -------------------------------------------------------------------------------------------

    // Does one step and says what it expects the total to move by; an error when a screen failed it.
    QString step(qint64 *expected) {
        *expected = 0;
        // The clock moves at least every fourth step, so orders settle and weekends and holidays pass.
        const int kind = ++sinceClock == 4 ? 11 : pick(12);
        switch (kind) {
        case 0:
        case 1:
        case 2:
            return buy(expected);
        case 3:
        case 4:
            return sell();
        case 5:
            return cancel(expected);
        case 6:
            return transfer(expected);
        case 7:
            return programme(expected);
        case 8:
            return redeemProgramme();
        case 9:
            return followBuy(expected);
        case 10:
            return simulated();
        default:
            *expected = -1;
            return moveClock();
        }
    }

    QString buy(qint64 *expected) {
        static const QStringList funds{QStringLiteral("960003"), QStringLiteral("960004"), QStringLiteral("960005"),
                                       QStringLiteral("960006")};
        const QString fund = funds.at(pick(funds.size()));
        const qint64 amount = money(10, 3000);
        const bool cash = pick(2) == 0 && amount <= before.cash;
        steps.append(QStringLiteral("buy %1 for %2 by %3").arg(fund, Screens::yuan(amount), cash ? u"cash" : u"card"));
        const Screens::Placed placed = screens.buy(fund, amount, cash);
        if (!placed.error.isEmpty())
            return placed.error;
        Placed order{steps.last(), placed.deal, fund, amount, cash, {}, placed.fee};
        // The result page promises the day the shares are confirmed.
        PurchaseRecordViewController *page = screens.order(placed.deal);
        if (!page)
            return QStringLiteral("the new order did not open");
        const QString confirmed = Screens::stepTime(page, 1).left(5);
        order.promised = dayNear(confirmed, today());
        if (QString error = promise(QStringLiteral("the buy's confirmation"), order.promised); !error.isEmpty())
            return error;
        orders.append(order);
        *expected = cash ? 0 : amount;
        if (cash)
            moved -= amount;
        return QString();
    }

    // Part or all of a fund held, as the held funds show it.
    QString sell() {
        qint64 total = 0;
        QList<MyFundModel> funds;
        if (!screens.heldFunds(&total, &funds))
            return QStringLiteral("the held funds did not open");
        QList<MyFundModel> sellable;
        for (const MyFundModel &fund : funds) {
            if (Screens::cents(fund.share) > 2000)
                sellable.append(fund);
        }
        if (sellable.isEmpty()) {
            steps.append(QStringLiteral("nothing to sell"));
            return QString();
        }
        const MyFundModel fund = sellable.at(pick(sellable.size()));
        const qint64 held = Screens::cents(fund.share);
        // All of it, or a part that keeps the minimum holding.
        const qint64 shares = pick(4) == 0 ? held : 1000 + qint64(random.bounded(held - 2000));
        steps.append(QStringLiteral("sell %1 shares of %2").arg(Screens::yuan(shares), fund.code));
        const Screens::Placed placed = screens.sell(fund.code, shares);
        if (!placed.error.isEmpty())
            return placed.error;
        Placed order{steps.last(), placed.deal, fund.code, shares, false, dayNear(placed.promised, today())};
        PurchaseRecordViewController *page = screens.order(placed.deal);
        if (!page)
            return QStringLiteral("the new sale did not open");
        // The form's "预计MM-dd HH:mm前到账" and the result's "卖出金额到账" are one day.
        const QDate shown = dayNear(Screens::stepTime(page, 2).left(5), today());
        if (shown != order.promised)
            return QStringLiteral("the sale screen promised the money on %1, its result says %2")
                .arg(placed.promised, Screens::stepTime(page, 2));
        if (QString error = promise(QStringLiteral("the sale's payout"), order.promised); !error.isEmpty())
            return error;
        orders.append(order);
        return QString();
    }

    QString cancel(qint64 *expected) {
        QList<Placed *> open;
        for (Placed &order : orders) {
            if (!order.cancelled && !order.settled && order.deal.amountType == u"1" && !order.deal.ttyId.isEmpty())
                open.append(&order);
        }
        if (open.isEmpty()) {
            steps.append(QStringLiteral("nothing to cancel"));
            return QString();
        }
        Placed &order = *open.at(pick(open.size()));
        steps.append(QStringLiteral("cancel %1").arg(order.what));
        // Only an order whose net value is not yet known can be cancelled: its page says which.
        PurchaseRecordViewController *page = screens.order(order.deal);
        if (!page)
            return QStringLiteral("the order to cancel did not open");
        if (!page->rightBtn()->isVisible()) {
            steps.last().append(QStringLiteral(" (not offered)"));
            return QString();
        }
        if (QString error = screens.cancel(order.deal); !error.isEmpty())
            return error;
        order.cancelled = true;
        *expected = order.cash ? 0 : -order.amount;
        if (order.cash)
            moved += order.amount;
        return QString();
    }

    QString transfer(qint64 *expected) {
        const bool in = pick(2) == 0 || before.cash < 200;
        const qint64 amount = in ? money(500, 5000) : money(1, int(qMin<qint64>(before.cash / 100, 3000)));
        steps.append(QStringLiteral("%1 %2").arg(in ? u"top up" : u"withdraw", Screens::yuan(amount)));
        const Screens::Placed placed = screens.transfer(in, amount);
        if (!placed.error.isEmpty())
            return placed.error;
        // The form promises the day a withdraw reaches the card, and its record says the same; a top-up's record
        // says the day its first income is paid, which is that day too, or the weekend or holiday before it.
        const QDate promised = dayNear(placed.promised, today());
        const QDate recorded = dayNear(placed.deal.createDate, today());
        if ((in && !TradingCalendar::isTradingDay(recorded) ? TradingCalendar::next(recorded) : recorded) != promised)
            return QStringLiteral("the %1 form promised %2, its record says %3")
                .arg(in ? u"top-up" : u"withdraw", placed.promised, placed.deal.createDate);
        if (QString error = promise(QStringLiteral("the transfer"), promised); !error.isEmpty())
            return error;
        *expected = in ? amount : -amount;
        moved += *expected;
        return QString();
    }

    QString programme(qint64 *expected) {
        const qint64 amount = money(1000, 6000);
        const bool cash = pick(2) == 0 && amount <= before.cash;
        steps.append(
            QStringLiteral("programme 1001 for %1 by %2").arg(Screens::yuan(amount), cash ? u"cash" : u"card"));
        const Screens::Placed placed = screens.programme(QStringLiteral("1001"), amount, cash);
        if (!placed.error.isEmpty())
            return placed.error;
        programmeOrders.append(placed.deal.orderId);
        *expected = cash ? 0 : amount;
        if (cash)
            moved -= amount;
        return QString();
    }

    QString redeemProgramme() {
        if (programmeOrders.isEmpty()) {
            steps.append(QStringLiteral("no programme to redeem"));
            return QString();
        }
        const QString order = programmeOrders.takeAt(pick(programmeOrders.size()));
        steps.append(QStringLiteral("redeem programme order %1").arg(order));
        const QString error = screens.redeemProgramme(order);
        // An order whose funds are not held yet has nothing to redeem: it is kept for later.
        if (!error.isEmpty()) {
            programmeOrders.append(order);
            steps.last().append(QStringLiteral(" (") + error + u')');
        } else {
            redeeming.append(order);
        }
        return QString();
    }

    // The follow-buy's fund orders are records of their own; from the cash account the cash fund is skipped and
    // said so.
    QString followBuy(qint64 *expected) {
        const qint64 amount = money(1000, 4000);
        const bool cash = pick(2) == 0 && amount <= before.cash;
        steps.append(
            QStringLiteral("follow-buy 2001 for %1 by %2").arg(Screens::yuan(amount), cash ? u"cash" : u"card"));
        QList<BuyProFundModel> rows;
        QList<BuyProFundModel> portfolio;
        const Screens::Placed placed = screens.followBuy(QStringLiteral("2001"), amount, cash, &rows, &portfolio);
        if (!placed.error.isEmpty())
            return placed.error;
        qint64 charged = 0;
        QList<DealItemModel> listed;
        if (!screens.deals(0, &listed))
            return QStringLiteral("the records did not open");
        for (const BuyProFundModel &row : rows) {
            if (row.status_name != u"确认中") {
                if (!cash || row.fund_code != QLatin1String("000000"))
                    return QStringLiteral("the follow-buy did not buy %1: %2").arg(row.fund_name, row.status_name);
                continue;
            }
            charged += Screens::cents(row.amount);
            const auto found = std::find_if(listed.cbegin(), listed.cend(), [&](const DealItemModel &deal) {
                return deal.fundName == row.fund_name && Screens::cents(deal.amount) == Screens::cents(row.amount);
            });
            if (found == listed.cend())
                return QStringLiteral("the follow-buy's %1 of %2 is in no record").arg(row.fund_name, row.amount);
            Placed order{QStringLiteral("%1 of the follow-buy").arg(row.fund_code),
                         *found,
                         row.fund_code,
                         Screens::cents(row.amount),
                         cash,
                         {}};
            PurchaseRecordViewController *page = screens.order(*found);
            if (!page)
                return QStringLiteral("the follow-buy's order did not open");
            order.promised = dayNear(Screens::stepTime(page, 1).left(5), today());
            // The fee the entry's rate for the fund comes to.
            for (const BuyProFundModel &fund : portfolio) {
                if (fund.fund_code == row.fund_code)
                    order.fee = std::llround(order.amount * fund.fee_rate.toDouble() / 100);
            }
            orders.append(order);
        }
        *expected = cash ? 0 : charged;
        if (cash)
            moved -= charged;
        return QString();
    }

    // A simulated buy moves none of the real account's money and not the simulated account's last day's profit.
    QString simulated() {
        SimulateAccount account;
        if (!screens.simulated(&account))
            return QStringLiteral("the simulated account did not open");
        const qint64 amount = money(100, 5000);
        steps.append(QStringLiteral("simulated buy of 960005 for %1").arg(Screens::yuan(amount)));
        if (QString error = screens.simulatedBuy(QStringLiteral("960005"), amount); !error.isEmpty())
            return error;
        SimulateAccount after;
        if (!screens.simulated(&after))
            return QStringLiteral("the simulated account did not open again");
        if (after.last_profit != account.last_profit)
            return QStringLiteral("the simulated account's last day's profit moved with a buy: %1 to %2")
                .arg(account.last_profit, after.last_profit);
        if (Screens::cents(after.av_money) != Screens::cents(account.av_money) - amount)
            return QStringLiteral("the simulated buy of %1 took %2")
                .arg(Screens::yuan(amount))
                .arg(Screens::yuan(Screens::cents(account.av_money) - Screens::cents(after.av_money)));
        return QString();
    }

    // From one to four days on, to any time of day.
    QString moveClock() {
        sinceClock = 0;
        const qint64 hours = 20 + pick(80);
        server.world().setNow(now() + hours * 3600 + pick(60) * 60);
        steps.append(QStringLiteral("clock to %1").arg(at(now()).toString(QStringLiteral("ddd yyyy-MM-dd HH:mm"))));
        return QString();
    }

    QString promise(const QString &what, const QDate &day) const {
        if (!day.isValid())
            return what + QStringLiteral(" promised no day");
        if (!TradingCalendar::isTradingDay(day))
            return QStringLiteral("%1 promised %2, which is no trading day").arg(what, day.toString(Qt::ISODate));
        if (day <= today())
            return QStringLiteral("%1 promised %2, not after today").arg(what, day.toString(Qt::ISODate));
        return QString();
    }

    // --- the checks ------------------------------------------------------------------------------------------

    QString check(qint64 expected) {
        Screens::RealAccount real;
        if (!screens.realAccount(&real))
            return QStringLiteral("实盘账户 did not open");
        const QJsonObject truth = me().result(AssetsApi::UserAssetsPath).toObject();
        const QJsonObject pro =
            truth.value(QLatin1String("category")).toObject().value(QLatin1String("pro")).toObject();
        const qint64 programmes = Screens::cents(pro.value(QLatin1String("countAmount")).toString());
        // What a programme's parts awaiting their shares were paid is both its worth and pending: counted once.
        const qint64 programmesPending = Screens::cents(pro.value(QLatin1String("buying")).toString());
        if (real.total != real.cash + real.funds + programmes + real.pending - programmesPending)
            return QStringLiteral("实盘账户's total %1 is not its cash %2, funds %3, programmes %4 and pending %5 "
                                  "less the programmes' %6")
                .arg(Screens::yuan(real.total), Screens::yuan(real.cash), Screens::yuan(real.funds),
                     Screens::yuan(programmes), Screens::yuan(real.pending), Screens::yuan(programmesPending));
        if (expected >= 0 && real.total - before.total != expected)
            return QStringLiteral("实盘账户's total moved by %1, what the bank gave or took was %2")
                .arg(Screens::yuan(real.total - before.total), Screens::yuan(expected));

        qint64 balance = 0;
        qint64 lastIncome = 0;
        qint64 income = 0;
        if (!screens.cashAccount(&balance, &lastIncome, &income))
            return QStringLiteral("the cash account did not open");
        if (balance != real.cash)
            return QStringLiteral("the cash account shows %1, 实盘账户 %2")
                .arg(Screens::yuan(balance), Screens::yuan(real.cash));
        if (expected < 0) {
            QList<AmountRecordInfo> incomes;
            if (!screens.cashRecords(AssetsApi::CashFlow::Income, &incomes))
                return QStringLiteral("the income records did not open");
            qint64 listed = 0;
            for (const AmountRecordInfo &record : incomes)
                listed += Screens::cents(record.amount);
            if (listed != income)
                return QStringLiteral("the income records add up to %1, the cash account's income is %2")
                    .arg(Screens::yuan(listed), Screens::yuan(income));
        }

        if (QString error = settle(); !error.isEmpty())
            return error;
        // Every movement of the cash has its record: the walk's own, the income paid, the sales' money.
        qint64 proceeds = redeemed;
        for (const Placed &order : orders)
            proceeds += order.proceeds;
        const qint64 explained = startCash + moved + proceeds + income - startIncome;
        if (real.cash != explained)
            return QStringLiteral("the cash is %1, its records explain %2")
                .arg(Screens::yuan(real.cash), Screens::yuan(explained));

        Screens::Header funds;
        if (!screens.fundsHeader(&funds))
            return QStringLiteral("基金 did not open");
        if (funds.worth != real.funds)
            return QStringLiteral("基金 shows %1, 实盘账户 %2")
                .arg(Screens::yuan(funds.worth), Screens::yuan(real.funds));
        Screens::Header programmesShown;
        if (!screens.programmesHeader(&programmesShown))
            return QStringLiteral("我购买的组合 did not open");
        if (programmesShown.worth != programmes)
            return QStringLiteral("我购买的组合 shows %1, the account %2")
                .arg(Screens::yuan(programmesShown.worth), Screens::yuan(programmes));
        // 实盘账户's profits are its funds', its programmes' and its cash's, and its profit so far is what it is worth
        // less the money it brought from the bank.
        if (expected != -1)
            brought += expected;
        if (real.lastProfit != funds.last + programmesShown.last + lastIncome ||
            real.countProfit != funds.count + programmesShown.count + income)
            return QStringLiteral(
                       "实盘账户's profits %1 and %2 are not 基金's %3 and %4, 我购买的组合's %5 and %6 and the "
                       "cash account's %7 and %8")
                .arg(Screens::yuan(real.lastProfit), Screens::yuan(real.countProfit), Screens::yuan(funds.last),
                     Screens::yuan(funds.count), Screens::yuan(programmesShown.last),
                     Screens::yuan(programmesShown.count), Screens::yuan(lastIncome), Screens::yuan(income));
        if (real.countProfit != real.total - brought)
            return QStringLiteral("实盘账户's profit %1 is not its total %2 less the %3 brought from the bank")
                .arg(Screens::yuan(real.countProfit), Screens::yuan(real.total), Screens::yuan(brought));

        RichChangeModel figures;
        QList<RichChangeChartModel> points;
        if (!screens.assetChart(&figures, &points))
            return QStringLiteral("资产变动 did not open");
        if (Screens::cents(figures.marketCap) != real.total || points.isEmpty() ||
            Screens::cents(points.last().profitPrice) != real.total)
            return QStringLiteral("资产变动 ends on %1, the total is %2")
                .arg(figures.marketCap, Screens::yuan(real.total));
        if (Screens::cents(figures.countInvestment) + Screens::cents(figures.countProfit) != real.total)
            return QStringLiteral("资产变动's investment %1 and profit %2 are not its total")
                .arg(figures.countInvestment, figures.countProfit);

        SimulateAccount simulated;
        if (!screens.simulated(&simulated))
            return QStringLiteral("the simulated account did not open");
        qint64 worth = Screens::cents(simulated.av_money);
        for (qsizetype i = 0; i < simulated.fund_list.size(); ++i)
            worth += Screens::cents(simulated.holding(i).amount);
        if (qAbs(worth - Screens::cents(simulated.assets)) > simulated.fund_list.size())
            return QStringLiteral("the simulated account is worth %1, its cash and holdings %2")
                .arg(simulated.assets, Screens::yuan(worth));
        before = real;
        return QString();
    }

    // The orders the walk placed are confirming until the day they promised and confirmed after it; a confirmed
    // buy holds the money less its fee at the fund's net value of its day, a paid sale brought its shares at that
    // value less the sale fee.
    QString settle() {
        if (QString error = redemptionsPaid(); !error.isEmpty())
            return error;
        QList<DealItemModel> confirming;
        if (!screens.deals(1, &confirming))
            return QStringLiteral("交易列表's 确认中 did not open");
        for (Placed &order : orders) {
            if (order.cancelled || order.settled)
                continue;
            const bool listed = std::any_of(confirming.cbegin(), confirming.cend(),
                                            [&](const DealItemModel &deal) { return deal.ttyId == order.deal.ttyId; });
            if (today() < order.promised && !listed)
                return QStringLiteral("%1 is no longer confirming before %2")
                    .arg(order.what, order.promised.toString(Qt::ISODate));
            if (today() > order.promised && listed)
                return QStringLiteral("%1 is still confirming after %2")
                    .arg(order.what, order.promised.toString(Qt::ISODate));
            if (listed)
                continue;
            PurchaseRecordViewController *page = screens.order(order.deal);
            if (!page || page->fundDetailModel()->marking_status.toInt() < 3)
                return QStringLiteral("%1 is not confirmed on its page").arg(order.what);
            if (QString error = confirmed(order, *page->fundDetailModel()); !error.isEmpty())
                return error;
            order.settled = true;
        }
        return QString();
    }

    // A programme's redemption, once its record says it is done, paid its funds' money as the record lists it.
    QString redemptionsPaid() {
        if (redeeming.isEmpty())
            return QString();
        QList<DealItemModel> listed;
        if (!screens.deals(0, &listed))
            return QStringLiteral("交易列表 did not open");
        for (const DealItemModel &row : std::as_const(listed)) {
            if (row.amountType != u"2" || row.isFinish != u"1" || !redeeming.contains(row.orderId))
                continue;
            DealRecordViewController *page = screens.programmeRecord(row);
            if (!page)
                return QStringLiteral("the redemption of %1 did not open").arg(row.orderId);
            for (const FundModel &fund : page->fundlist())
                redeemed += Screens::cents(fund.fundAmount);
            redeeming.removeAll(row.orderId);
        }
        return QString();
    }

    QString confirmed(Placed &order, const FundDealDetailModel &detail) {
        const qint64 net = std::llround(detail.confirm_net.toDouble() * 10000);
        const QDate day =
            dayNear(Utils::formatTimeInterval(detail.fund_net_date.toDouble(), QStringLiteral("MM-dd")), today());
        qint64 published = 0;
        for (const QJsonValue &row :
             WorldSession::resultOf(server, QStringLiteral("GET"), QStringLiteral("fund/GetHisNet"),
                                    {{QStringLiteral("fCode"), order.fund},
                                     {QStringLiteral("Page"), QStringLiteral("1")},
                                     {QStringLiteral("pageNum"), QStringLiteral("30")}})
                 .toArray()) {
            if (row.toObject().value(QLatin1String("DATE")).toString() == day.toString(Qt::ISODate))
                published = std::llround(row.toObject().value(QLatin1String("PERNAV")).toString().toDouble() * 10000);
        }
        if (net != published)
            return QStringLiteral("%1 was confirmed at %2, the fund's net value of %3 is %4")
                .arg(order.what, detail.confirm_net, day.toString(Qt::ISODate), Screens::yuan(published));
        const qint64 fee = Screens::cents(detail.poundage);
        if (order.deal.amountType == u"1") {
            if (order.fee >= 0 && fee != order.fee)
                return QStringLiteral("%1 estimated a fee of %2 and was charged %3")
                    .arg(order.what, Screens::yuan(order.fee), detail.poundage);
            if (Screens::cents(detail.confirm_share) != (order.amount - fee) * 10000 / net)
                return QStringLiteral("%1 was confirmed as %2 shares at %3 less %4")
                    .arg(order.what, detail.confirm_share, detail.confirm_net, detail.poundage);
            return QString();
        }
        // The fee is of the bands the fund's page publishes, by the days each lot sold was held: no less than the
        // lowest band's, no more than the highest's, rounded half up as the money is; a money fund publishes none.
        const qint64 gross = Pricing::worth(order.amount, NetValue(net));
        qint64 lowest = 0;
        qint64 highest = 0;
        const QJsonArray bands =
            WorldSession::resultOf(server, QStringLiteral("GET"), QStringLiteral("fund/GetFundBasic"),
                                   {{QStringLiteral("fCode"), order.fund}})
                .toObject()
                .value(QLatin1String("saleInfo"))
                .toArray();
        for (qsizetype i = 0; i < bands.size(); ++i) {
            const qint64 rate = Screens::cents(bands.at(i).toObject().value(QLatin1String("RATET")).toString());
            lowest = i == 0 ? rate : qMin(lowest, rate);
            highest = qMax(highest, rate);
        }
        if (fee < (gross * lowest + 5000) / 10000 || fee > (gross * highest + 5000) / 10000 ||
            Screens::cents(detail.confirm_amount) != gross - fee)
            return QStringLiteral("%1 was paid %2 less %3 for %4 at %5")
                .arg(order.what, detail.confirm_amount, detail.poundage, Screens::yuan(order.amount),
                     detail.confirm_net);
        order.proceeds = gross - fee;
        return QString();
    }

    QString report(quint32 seed, const QString &error) const {
        QString text = QStringLiteral("seed %1, step %2: %3\n").arg(seed).arg(steps.size()).arg(error);
        for (qsizetype i = 0; i < steps.size(); ++i)
            text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(steps.at(i));
        text += QStringLiteral("replay: LEDGER_WALK_SEED=%1 LEDGER_WALK_STEPS=%2 tst_ledgerwalk")
                    .arg(seed)
                    .arg(steps.size());
        return text;
    }
};

void TestLedgerWalk::initTestCase() {
    prepareScreenTests();
    registerAppScreens();
    m_server = std::make_unique<TestServer>();
    UpdateCheck::reset();
    UpdateCheck::setDone();
    m_window = std::make_unique<Window>();
    m_nav = new NavigationController(new FullScreenViewController);
    m_window->setRootViewController(m_nav);
    m_window->makeKeyAndVisible();
}

void TestLedgerWalk::cleanupTestCase() {
    m_window.reset();
    DataCenter::datacenter()->endGeneration();
    m_server.reset();
}

void TestLedgerWalk::walk_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("length");
    bool chosen = false;
    const quint32 seed = qEnvironmentVariable("LEDGER_WALK_SEED").toUInt(&chosen);
    if (chosen) {
        const int steps = qEnvironmentVariableIntValue("LEDGER_WALK_STEPS");
        QTest::addRow("seed %u", seed) << seed << QString::fromLatin1(Starts[seed % std::size(Starts)].time)
                                       << (steps > 0 ? steps : 40);
        return;
    }
    for (quint32 seed = 0; seed < std::size(Starts); ++seed)
        QTest::addRow("seed %u", seed) << seed << QString::fromLatin1(Starts[seed].time) << Starts[seed].steps;
}

void TestLedgerWalk::walk() {
    QFETCH(quint32, seed);
    QFETCH(QString, start);
    QFETCH(int, length);
    QDateTime moment = QDateTime::fromString(start, QStringLiteral("yyyy-MM-dd HH:mm"));
    moment.setTimeZone(shanghai());
    m_server->startOver(moment.toSecsSinceEpoch());
    DataCenter::datacenter()->endGeneration();
    signInSeeded(*m_server, QStringLiteral("13800138000"));

    Walker walker(*m_server, m_nav, seed);
    qint64 ignored = 0;
    qint64 income = 0;
    QVERIFY(walker.screens.realAccount(&walker.before));
    QVERIFY(walker.screens.cashAccount(&walker.startCash, &ignored, &income));
    walker.startIncome = income;
    walker.brought = walker.before.total - walker.before.countProfit;
    QString error = walker.check(-1);
    QVERIFY2(error.isEmpty(), qPrintable(walker.report(seed, error)));
    while (walker.steps.size() < length) {
        qint64 expected = 0;
        error = walker.step(&expected);
        if (error.isEmpty())
            error = walker.check(expected);
        if (!error.isEmpty())
            renderToPng(m_window.get(), QStringLiteral("ledger-walk-seed-%1").arg(seed));
        QVERIFY2(error.isEmpty(), qPrintable(walker.report(seed, error)));
    }
}

ORBELUNE_TEST_MAIN(TestLedgerWalk)
#include "tst_ledgerwalk.moc"
