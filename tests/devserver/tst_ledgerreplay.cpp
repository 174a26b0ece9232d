#include "devserver/app/DevServer.h"
#include "devserver/ledger/AccountState.h"
#include "devserver/ledger/SimulatedBooks.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/Pricing.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(DevTrade::OrderKind)

using WorldReading::shanghai;

// The ledger's replay of orders made by hand, at the net values of one world: what a cancel undoes and when it can,
// that a row no route writes is reported rather than made into figures quietly, in the real books and the simulated
// ones alike, what the cash account earns every day of a holiday and on a day of a top-up and a withdrawal, that a
// money fund held as a fund earns as the cash account does, and that yesterday's profit is what the worth shown
// moved by since the day before.
class tst_LedgerReplay : public QObject {
    Q_OBJECT

    using AccountState = DevTrade::AccountState;
    using CashMovement = DevTrade::CashMovement;
    using Order = DevTrade::Order;
    using OrderKind = DevTrade::OrderKind;
    using PaySource = DevTrade::PaySource;

    static constexpr const char *Fund = "960004";

    // Fund orders are bought from the cash account unless `byCard`.
    Order order(OrderKind kind, qint64 cents, const char *placed, bool byCard = false) {
        Order made;
        made.seq = ++m_seq;
        made.ttyId = QStringLiteral("TT%1").arg(made.seq);
        made.detailId = QString::number(70000 + made.seq);
        made.kind = kind;
        made.cents = cents;
        if (!made.transfer())
            made.fundCode = QLatin1String(Fund);
        if (made.buying())
            made.paySource = byCard ? PaySource::Card : PaySource::Cash;
        made.created = shanghai(placed);
        return made;
    }

    Order topUp(qint64 cents, const char *placed) { return order(OrderKind::TopUp, cents, placed); }

    AccountState state(const QList<Order> &orders, const char *moment) const {
        return AccountState::of(orders, *m_prices, shanghai(moment));
    }

    // The shares a confirmed buy of `cents` from `placed` came to.
    qint64 sharesOf(qint64 cents, const char *placed) const {
        const QString code = QLatin1String(Fund);
        return Pricing(*m_prices)
            .buy(code, cents, m_prices->net(code, TradingCalendar::tradeDay(shanghai(placed))), true)
            .shares;
    }

    // What the cash fund paid for `day`, for the account's cash as that day ended.
    qint64 incomeOf(qint64 earning, const QDate &day) const {
        return Pricing::income(earning, m_prices->income(FundPrices::CashFund, day));
    }

    static QList<CashMovement> incomes(const AccountState &state) {
        QList<CashMovement> paid;
        for (const CashMovement &movement : state.movements) {
            if (movement.kind == CashMovement::Income)
                paid.append(movement);
        }
        return paid;
    }

    static qint64 sum(const QList<CashMovement> &movements) {
        qint64 total = 0;
        for (const CashMovement &movement : movements)
            total += movement.cents;
        return total;
    }

    std::unique_ptr<DevWorld> m_world;
    std::unique_ptr<FundPrices> m_prices;
    qint64 m_seq = 0;

private Q_SLOTS:
    void initTestCase() {
        // Net values and the cash fund's incomes through the middle of October 2026.
        m_world = std::make_unique<DevWorld>(QString(), QByteArray(), shanghai("2026-10-20 12:00"));
        m_prices = std::make_unique<FundPrices>(*m_world);
    }

    // A buy from the cash account on Monday morning, or a sale of shares confirmed that morning, cancelled an hour
    // after: the money or the shares come back as if it had never been placed, and the cash account earned as much.
    void cancelBeforeTheNetValueIsKnown_data() {
        QTest::addColumn<OrderKind>("kind");
        QTest::newRow("buy") << OrderKind::Buy;
        QTest::newRow("sale") << OrderKind::Sale;
    }
    void cancelBeforeTheNetValueIsKnown() {
        QFETCH(OrderKind, kind);
        const QList<Order> before{topUp(1000000, "2026-10-08 10:00"),
                                  order(OrderKind::Buy, 300000, "2026-10-09 10:00", true)};
        Order placed = order(kind, kind == OrderKind::Buy ? 100000 : 20000, "2026-10-12 10:00");
        placed.cancelled = shanghai("2026-10-12 11:00");
        QVERIFY(placed.cancellableAt(shanghai("2026-10-12 10:59")));

        const AccountState cancelled = state(before + QList<Order>{placed}, "2026-10-14 12:00");
        const AccountState never = state(before, "2026-10-14 12:00");
        QCOMPARE(cancelled.funds.value(QLatin1String(Fund)).shares, never.funds.value(QLatin1String(Fund)).shares);
        QCOMPARE(cancelled.funds.value(QLatin1String(Fund)).cost, never.funds.value(QLatin1String(Fund)).cost);
        QCOMPARE(cancelled.funds.value(QLatin1String(Fund)).buying, 0);
        QCOMPARE(cancelled.funds.value(QLatin1String(Fund)).selling, 0);
        QCOMPARE(cancelled.pending(), 0);
        QCOMPARE(cancelled.cash, never.cash);
        QCOMPARE(sum(cancelled.movements), cancelled.cash);
        if (kind == OrderKind::Buy) {
            // The payment and its refund are records of their own.
            const auto moved = [&](CashMovement::Kind what, qint64 moment, qint64 cents) {
                return std::any_of(cancelled.movements.cbegin(), cancelled.movements.cend(), [&](const auto &movement) {
                    return movement.kind == what && movement.at == moment && movement.cents == cents;
                });
            };
            QVERIFY(moved(CashMovement::Payment, placed.created, -100000));
            QVERIFY(moved(CashMovement::Refund, placed.cancelled, 100000));
        }
    }

    // Once the day's net value is known the order stands: the books take no cancel, and a row that records one
    // anyway is reported, the buy confirmed as if it had none.
    void cancelAfterTheNetValueIsKnown() {
        const Order funding = topUp(1000000, "2026-10-08 10:00");
        Order bought = order(OrderKind::Buy, 100000, "2026-10-12 10:00");
        QVERIFY(!bought.cancellableAt(shanghai("2026-10-13 00:00")));
        const AccountState standing = state({funding, bought}, "2026-10-14 12:00");
        QCOMPARE(standing.funds.value(QLatin1String(Fund)).shares, sharesOf(100000, "2026-10-12 10:00"));

        bought.cancelled = shanghai("2026-10-13 08:00");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("cancelled after its net value")));
        const AccountState late = state({funding, bought}, "2026-10-14 12:00");
        QCOMPARE(late.funds.value(QLatin1String(Fund)).shares, standing.funds.value(QLatin1String(Fund)).shares);
        QCOMPARE(late.cash, standing.cash);
    }

    // The route refuses to sell more than is held; a ledger that sells more anyway is reported and played as it
    // stands, not cut down to what was held.
    void saleOfMoreThanIsHeld() {
        DevServer server;
        const WorldSession me = WorldSession::signIn(server);
        const QString held =
            me.result(QStringLiteral("fundinfo/checkFundShare"), {{QStringLiteral("fundCode"), QLatin1String(Fund)}})
                .toObject()
                .value(QLatin1String("share"))
                .toString();
        QVERIFY(held.toDouble() > 0);
        QCOMPARE(me.post(QStringLiteral("fundInfo/redemptionFund"),
                         {{QStringLiteral("fundCode"), QLatin1String(Fund)},
                          {QStringLiteral("password"), QStringLiteral("135790")},
                          {QStringLiteral("share"), QString::number(held.toDouble() + 0.01, 'f', 2)}}),
                 QString("201 赎回份额超出持有份额"));

        const qint64 shares = sharesOf(300000, "2026-10-09 10:00");
        const QList<Order> ledger{order(OrderKind::Buy, 300000, "2026-10-09 10:00", true),
                                  order(OrderKind::Sale, shares + 5000, "2026-10-12 10:00")};
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("sells .* more than")));
        const AccountState oversold = state(ledger, "2026-10-12 12:00");
        QCOMPARE(oversold.funds.value(QLatin1String(Fund)).shares, -5000);
        QCOMPARE(oversold.funds.value(QLatin1String(Fund)).selling, shares + 5000);
    }

    // The simulated books do as the real ones: the route refuses to sell more than is held, and a sale of more that
    // was written anyway is reported and played as it stands, its shares and their cost gone past what was held.
    void simulatedSaleOfMoreThanIsHeld() {
        DevServer server;
        const WorldSession me = WorldSession::signIn(server);
        const QJsonValue held =
            me.result(QStringLiteral("simulation/userFund"), {{QStringLiteral("fundCode"), QLatin1String(Fund)}});
        QVERIFY(WorldReading::cents(held, "share") > 0);
        QCOMPARE(me.post(QStringLiteral("simulation/redemptionFund"),
                         {{QStringLiteral("fundCode"), QLatin1String(Fund)},
                          {QStringLiteral("share"),
                           QString::number(WorldReading::field(held, "share").toDouble() + 0.01, 'f', 2)}}),
                 QString("201 已超出持有份额"));

        const SimulatedBooks books(*m_world);
        const NetValue net = books.net(QLatin1String(Fund), 2);
        const qint64 shares = Pricing::shares(300000, net);
        SimulatedBook book;
        book.userId = QStringLiteral("hand-made");
        book.now = shanghai("2026-10-14 12:00");
        book.orders = {
            {1, QLatin1String(Fund), OrderKind::Buy, 300000, shares, net, shanghai("2026-10-09 10:00")},
            {2, QLatin1String(Fund), OrderKind::Sale, shares + 5000, shares + 5000, net, shanghai("2026-10-12 10:00")}};
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("order 2 sells .* more than")));
        const SimulatedHolding oversold = books.holding(book, QLatin1String(Fund));
        QCOMPARE(oversold.shares, -5000);
        QCOMPARE(oversold.cost, 0);
        QVERIFY(oversold.value() < 0);
    }

    // National Day 2026: Wednesday 30 September is the last trading day before 8 October. Every day of the holiday
    // earns, as it ends, what the last trading day's income per 10,000 shares gives the cash at that end.
    void cashIncomeAcrossAHoliday() {
        const QList<Order> ledger{topUp(1000000, "2026-09-28 10:00")};
        const QDate eve(2026, 9, 30);
        for (QDate day = eve; day < QDate(2026, 10, 8); day = day.addDays(1)) {
            const QByteArray ended = day.addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00")).toLatin1();
            const AccountState before = state(ledger, qPrintable(day.toString(QStringLiteral("yyyy-MM-dd 23:59"))));
            const AccountState after = state(ledger, ended.constData());
            const CashMovement paid = incomes(after).last();
            QCOMPARE(paid.day, day);
            QCOMPARE(paid.at, TradingCalendar::startOf(day.addDays(1)));
            QCOMPARE(m_prices->income(FundPrices::CashFund, day), m_prices->income(FundPrices::CashFund, eve));
            QVERIFY(paid.cents > 0);
            QCOMPARE(paid.cents, incomeOf(before.cash, day));
            QCOMPARE(incomes(after).size(), incomes(before).size() + 1);
            QCOMPARE(after.cash, before.cash + paid.cents);
            QCOMPARE(after.lastIncome(), paid.cents);
            QCOMPARE(sum(after.movements), after.cash);
        }
    }

    // Read at any time of a day, 昨日收益 is what the worth shown moved by since the same time the day before, and
    // 累计收益 moves only as a day ends: the values are rounded once, to the cent, and the profit is their
    // difference, where the day's move on the shares rounded apart would differ by a cent.
    void dayProfitIsTheChangeOfTheWorth() {
        const QString code = QLatin1String(Fund);
        const QList<Order> ledger{order(OrderKind::Buy, 333333, "2026-09-01 10:00", true)};
        const auto at = [&](const QDate &day, const char *time) {
            return state(ledger, qPrintable(day.toString(Qt::ISODate) + u' ' + QLatin1String(time)));
        };
        bool roundedApart = false;
        for (QDate day(2026, 9, 4); day <= QDate(2026, 10, 19); day = day.addDays(1)) {
            const qint64 morning = at(day, "00:00").countProfit();
            for (const char *time : {"02:00", "10:00", "23:59"}) {
                const AccountState now = at(day, time);
                const AccountState before = at(day.addDays(-1), time);
                const DevTrade::FundHolding held = now.funds.value(code);
                QCOMPARE(held.lastProfit, held.value() - before.funds.value(code).value());
                QCOMPARE(now.lastProfit(), now.countProfit() - before.countProfit());
                QCOMPARE(now.countProfit(), morning);
                roundedApart = roundedApart ||
                               held.lastProfit != Pricing::moved(held.shares, before.funds.value(code).net, held.net);
            }
        }
        QVERIFY(roundedApart);
    }

    // A sale moves worth to money on its way at the price of the moment: the 累计收益 of what is sold, of its category
    // and of the account stay where they were, the profit of the part sold with them, and so does the total, to the
    // cent, where the part sold and the rest would round apart.
    void saleLeavesProfitWhereItWas_data() {
        QTest::addColumn<bool>("programme");
        QTest::newRow("part of a fund") << false;
        QTest::newRow("a fund of a programme") << true;
    }
    void saleLeavesProfitWhereItWas() {
        QFETCH(bool, programme);
        const QString code = QLatin1String(Fund);
        Order bought = order(OrderKind::Buy, 300000, "2026-09-01 10:00", true);
        Order sold = order(OrderKind::Sale, 0, "2026-10-14 10:00");
        if (programme) {
            for (Order *made : {&bought, &sold}) {
                made->fundCode.clear();
                made->programmeId = QStringLiteral("3108");
                made->orderId = QStringLiteral("880001");
            }
            bought.funds = {{code, 300000}};
        }
        const AccountState before = state({bought}, "2026-10-14 10:00");
        if (programme) {
            sold.funds = {{code, before.parts.first().shares}};
        } else {
            const qint64 held = before.funds.value(code).shares;
            const NetValue net = before.funds.value(code).net;
            sold.cents = 33333;
            while (Pricing::worth(sold.cents, net) + Pricing::worth(held - sold.cents, net) ==
                   Pricing::worth(held, net))
                ++sold.cents;
        }
        const AccountState after = state({bought, sold}, "2026-10-14 10:00");
        QVERIFY(before.countProfit() != 0);
        QCOMPARE(after.countProfit(), before.countProfit());
        QCOMPARE(after.total(), before.total());
        if (programme) {
            QCOMPARE(after.programmeCountProfit(), before.programmeCountProfit());
            QCOMPARE(after.programmeValue(), 0);
        } else {
            QCOMPARE(after.funds.value(code).countProfit(), before.funds.value(code).countProfit());
            QVERIFY(after.fundValue() < before.fundValue());
        }
    }

    // After part of a fund is sold, what the shares kept cost (持有金额) is the cost in their proportion, rounded half
    // up once: of 2,000.00 bought, the shares kept cost 2,000.00 times the shares kept over the shares held, where the
    // cost of the shares sold cut to the cent would leave a cent more; the shares sold take the rest.
    void partSaleKeepsItsCostRoundedOnce() {
        const QString code = QLatin1String(Fund);
        const Order bought = order(OrderKind::Buy, 200000, "2026-09-01 10:00", true);
        const qint64 held = state({bought}, "2026-10-14 10:00").funds.value(code).shares;
        Order sold = order(OrderKind::Sale, 10000, "2026-10-14 10:00");
        const auto remainder = [&] { return (200000 * (held - sold.cents)) % held; };
        while (remainder() == 0 || remainder() >= held / 2)
            ++sold.cents;
        const DevTrade::FundHolding after = state({bought, sold}, "2026-10-14 10:00").funds.value(code);
        const qint64 kept = std::llround(200000.0 * double(held - sold.cents) / double(held));
        QCOMPARE(after.cost, kept);
        QVERIFY(after.cost != 200000 - 200000 * sold.cents / held);
        QCOMPARE(after.soldCost, 200000 - kept);
    }

    // A money fund held as a fund earns as the cash account does, from the same money yields: bought with the money of
    // a top-up made at the same moment, on its own, by a follow-buy or in a programme, it is worth what that cash is
    // every day after, across the National Day holidays, and earns what it earns.
    void moneyFundEarnsAsTheCashAccount_data() {
        QTest::addColumn<QString>("bought");
        QTest::newRow("on its own") << "fund";
        QTest::newRow("by a follow-buy") << "follow";
        QTest::newRow("in a programme") << "programme";
    }
    void moneyFundEarnsAsTheCashAccount() {
        QFETCH(QString, bought);
        const QString code = FundPrices::CashFund;
        Order buy = order(OrderKind::Buy, 100000, "2026-09-14 10:00", true);
        buy.fundCode = code;
        if (bought == QLatin1String("follow"))
            buy.followId = DevTrade::followIdOf(1);
        if (bought == QLatin1String("programme")) {
            buy.fundCode.clear();
            buy.programmeId = QStringLiteral("1001");
            buy.orderId = QStringLiteral("880001");
            buy.funds = {{code, 100000}};
        }
        const QList<Order> cash{topUp(100000, "2026-09-14 10:00")};
        for (QDate day(2026, 9, 15); day <= QDate(2026, 10, 19); day = day.addDays(1)) {
            const QByteArray moment = day.toString(QStringLiteral("yyyy-MM-dd 10:00")).toLatin1();
            const AccountState held = state({buy}, moment.constData());
            const AccountState earned = state(cash, moment.constData());
            const qint64 worth = bought == QLatin1String("programme") ? held.programmeValue() : held.fundValue();
            QCOMPARE(worth, earned.cash);
            QCOMPARE(held.lastProfit(), earned.lastProfit());
            QCOMPARE(held.countProfit(), earned.countProfit());
        }
        QVERIFY(state(cash, "2026-10-19 10:00").cash > 100000);
    }

    // Money topped up earns from the day it is confirmed; a withdrawal of the same day is a record of its own, and the
    // money it takes earns that day as the rest does.
    void topUpAndWithdrawalOnOneDay() {
        const QList<Order> ledger{topUp(500000, "2026-09-18 10:00"), topUp(1000000, "2026-09-22 10:00"),
                                  order(OrderKind::Withdraw, 300000, "2026-09-22 11:00")};
        const AccountState morning = state(ledger, "2026-09-22 09:59");
        const AccountState evening = state(ledger, "2026-09-22 20:00");
        QCOMPARE(evening.cash, morning.cash + 1000000 - 300000);
        QCOMPARE(evening.invested, 500000 + 1000000 - 300000);
        const QList<CashMovement> day = evening.movements.mid(morning.movements.size());
        QCOMPARE(day.size(), 2);
        QCOMPARE(day.at(0).kind, CashMovement::TopUp);
        QCOMPARE(day.at(0).cents, 1000000);
        QCOMPARE(day.at(1).kind, CashMovement::Withdraw);
        QCOMPARE(day.at(1).cents, -300000);

        const AccountState next = state(ledger, "2026-09-23 20:00");
        const CashMovement tuesday = incomes(next).last();
        QCOMPARE(tuesday.day, QDate(2026, 9, 22));
        QVERIFY(tuesday.cents > 0);
        QCOMPARE(tuesday.cents, incomeOf(morning.cash, tuesday.day));
        const CashMovement wednesday = incomes(state(ledger, "2026-09-24 20:00")).last();
        QCOMPARE(wednesday.day, QDate(2026, 9, 23));
        QCOMPARE(wednesday.cents, incomeOf(next.cash, wednesday.day));
        QCOMPARE(sum(next.movements), next.cash);
    }

    // Money earns through the trade day of the order that pays it out, and what it buys counts from the end of that
    // day, so no day earns twice and none is lost. An account with 10,000.00 of cash and 5,000.00 of the money fund
    // held as a fund: each day its cash earns the day's income on the balance shown plus what it paid or withdrew for
    // an order whose trade day is not over; the money fund's shares sold earn on their trade day and every day until
    // their money is paid into the cash at the next opening, their income paid with it; bought, they earn from the
    // day after the trade day. Where the money stays in the money fund or the cash, the account earns every day what
    // its twin that never placed the order earns, but for the cent two roundings may part.
    void moneyEarnsThroughItsTradeDay_data() {
        QTest::addColumn<OrderKind>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QDate>("tradeDay");
        QTest::addColumn<bool>("staysEarning");
        QTest::newRow("the money fund sold on Monday before the close")
            << OrderKind::Sale << FundPrices::CashFund << "2026-09-14 10:00" << QDate(2026, 9, 14) << true;
        QTest::newRow("the money fund sold on Friday")
            << OrderKind::Sale << FundPrices::CashFund << "2026-09-18 10:00" << QDate(2026, 9, 18) << true;
        QTest::newRow("the money fund bought from cash on Friday")
            << OrderKind::Buy << FundPrices::CashFund << "2026-09-18 10:00" << QDate(2026, 9, 18) << true;
        QTest::newRow("a stock fund bought from cash on Saturday")
            << OrderKind::Buy << QString(Fund) << "2026-09-19 10:00" << QDate(2026, 9, 21) << false;
        QTest::newRow("a withdrawal on Tuesday morning")
            << OrderKind::Withdraw << QString() << "2026-09-22 10:00" << QDate(2026, 9, 22) << false;
    }
    void moneyEarnsThroughItsTradeDay() {
        QFETCH(OrderKind, kind);
        QFETCH(QString, code);
        QFETCH(QString, placed);
        QFETCH(QDate, tradeDay);
        QFETCH(bool, staysEarning);
        const QString money = FundPrices::CashFund;
        Order held = order(OrderKind::Buy, 500000, "2026-09-01 10:00", true);
        held.fundCode = money;
        const QList<Order> twin{topUp(1000000, "2026-09-01 10:00"), held};
        const QByteArray when = placed.toLatin1();
        Order moved = order(kind, 200000, when.constData());
        moved.fundCode = code;
        if (kind == OrderKind::Sale)
            moved.cents = state(twin, when.constData()).funds.value(money).shares;
        const QList<Order> ledger = twin + QList<Order>{moved};
        const QDate arrives = TradingCalendar::next(tradeDay);
        const auto at = [this](const QList<Order> &orders, const QDate &day, const char *time) {
            return state(orders, qPrintable(day.toString(Qt::ISODate) + u' ' + QLatin1String(time)));
        };
        // What the money fund held as a fund, and the account's money altogether, earned on `day`, read the morning
        // after.
        const auto fundIncome = [&](const QList<Order> &orders, const QDate &day) {
            return at(orders, day.addDays(1), "09:00").funds.value(money).lastProfit;
        };
        const auto allIncome = [&](const QList<Order> &orders, const QDate &day) {
            return at(orders, day.addDays(1), "09:00").lastIncome() + fundIncome(orders, day);
        };
        for (QDate day = tradeDay.addDays(-2); day <= tradeDay.addDays(4); day = day.addDays(1)) {
            const QString where = day.toString(Qt::ISODate);
            const AccountState evening = at(ledger, day, "23:59");
            const AccountState morning = at(ledger, day.addDays(1), "09:00");
            const bool paying =
                kind != OrderKind::Sale && day >= TradingCalendar::dayOf(moved.created) && day <= tradeDay;
            QVERIFY2(morning.lastIncome() == incomeOf(evening.cash + (paying ? moved.cents : 0), day),
                     qPrintable(where));
            if (kind == OrderKind::Sale && day < arrives)
                QVERIFY2(fundIncome(ledger, day) == fundIncome(twin, day) && fundIncome(ledger, day) > 0,
                         qPrintable(where));
            if (kind == OrderKind::Sale && day >= arrives)
                QVERIFY2(fundIncome(ledger, day) == 0, qPrintable(where));
            if (staysEarning)
                QVERIFY2(qAbs(allIncome(ledger, day) - allIncome(twin, day)) <= 1, qPrintable(where));
        }
        // A sale's money is what the shares were worth with their income as the day before the next opening ended,
        // and that opening pays it.
        if (kind == OrderKind::Sale) {
            const qint64 sold = at(ledger, arrives, "09:30").sold.value(moved.seq).money;
            QCOMPARE(sold, at(twin, arrives, "00:00").funds.value(money).value());
            QCOMPARE(at(ledger, arrives, "09:30").cash - at(ledger, arrives, "09:29").cash, sold);
        }
    }
};

ORBELUNE_TEST_MAIN(tst_LedgerReplay)
#include "tst_ledgerreplay.moc"
