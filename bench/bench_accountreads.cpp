// An investor's own reads (the account, the assets, the daily profits, the profit chart, the first page of orders and
// of those still confirming) for an account of 10 orders and for one of 10,000, each against a page of the fund list
// and a route that does nothing, all answered by the development server in process as a client's request is, in the
// routes' turn: what a read costs there, every other client waits for. Each round asks every read of both accounts
// once, in an order that turns from round to round, so drifts of the machine fall on all alike; the medians of the
// rounds are printed with their ratios, by the clock and by the instructions of the asking thread (see
// bench/SpanInstructions.h). Each read's first request after the world changed is printed too: after its clock was set
// again, and after a buy.
// `--rounds N` asks for fewer rounds, as under bench/instructions:
//   taskset -c 1 bench/instructions build/bench/bench_accountreads --rounds 3
#include "bench/AnsweredRounds.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/WorldSession.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>

namespace {

using namespace AnsweredRounds;

// Monday 14 December 2026, 10:00 in Shanghai: the world's clock for every run.
constexpr qint64 Now = 1797213600;
constexpr const char *Investor = "13800138001";

int rounds = 21;

struct Read {
    QString name;
    DevServer *server;
    std::vector<Asked> round;
    std::vector<double> times;
    std::vector<double> counts;
    Span first{};
    Span afterBuy{};
};

// A world whose investor placed `count` orders as the trade routes place them, a top-up after every nine buys.
// Places orders for the investor as the trade routes place them.
void place(DevServer &server, const std::function<void(DevTrade::TradeBooks &, const QString &)> &orders) {
    DevWorld &world = server.world();
    const auto accounts = std::make_shared<DevAccounts>(world);
    const QString userId = accounts->byPhone(QLatin1String(Investor))->user.value(QStringLiteral("userId")).toString();
    DevTrade::TradeBooks books(accounts, std::make_shared<ProgrammeOrders>(world));
    world.transaction([&] { orders(books, userId); });
}

std::unique_ptr<DevServer> worldOf(int count) {
    auto server = std::make_unique<DevServer>(QStringLiteral(":/fixtures"), QString(), Now);
    server->route(QStringLiteral("bench/nothing"),
                  [](const DevServer::Request &) { return DevServer::Reply::success(QJsonValue()); });
    place(*server, [count](DevTrade::TradeBooks &books, const QString &userId) {
        for (int n = 0; n < count; ++n) {
            if (n % 10 == 9)
                books.placeTransfer(userId, DevTrade::OrderKind::TopUp, 100000);
            else
                books.placeFund(userId, QStringLiteral("96000%1").arg(2 + n % 4), DevTrade::OrderKind::Buy, 1000 + n,
                                DevTrade::PaySource::Card);
        }
    });
    return server;
}

// The order lists, everything and what still confirms, ask a page the light account's orders fill too, so that both
// accounts' replies hold as many rows and differ only by the history behind them.
std::vector<Asked> accountReads(const WorldSession &investor) {
    const Params signedIn{{QStringLiteral("userId"), investor.userId},
                          {QStringLiteral("userAuthStr"), investor.auth},
                          {QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("pageSize"), QStringLiteral("20")}};
    std::vector<Asked> reads;
    for (const char *path : {"account/userInfo", "userAssets/getUserAssets", "userAssets/getUserAssetsCountDetail",
                             "userAssets/getUserAssetsProfit"})
        reads.push_back({QString::fromLatin1(path), signedIn});
    for (const char *type : {"-1", "0"}) {
        Params list = signedIn;
        list.insert(QStringLiteral("type"), QString::fromLatin1(type));
        list.insert(QStringLiteral("pageSize"), QStringLiteral("5"));
        reads.push_back({QStringLiteral("userAssets/getBuyOrderFund"), list});
    }
    return reads;
}

void accountReadsBench(benchmark::State &state) {
    const std::unique_ptr<DevServer> light = worldOf(10);
    const std::unique_ptr<DevServer> heavy = worldOf(10000);
    const std::vector<Asked> lightReads = accountReads(WorldSession::signIn(*light, QLatin1String(Investor)));
    const std::vector<Asked> heavyReads = accountReads(WorldSession::signIn(*heavy, QLatin1String(Investor)));

    std::vector<Read> all;
    all.push_back({QStringLiteral("nothing"), light.get(), {{QStringLiteral("bench/nothing"), {}}}, {}, {}});
    all.push_back({QStringLiteral("list page (fund/FundFilter, page 1)"),
                   light.get(),
                   {{QStringLiteral("fund/FundFilter"),
                     {{QStringLiteral("type"), QStringLiteral("10100")},
                      {QStringLiteral("page"), QStringLiteral("1")},
                      {QStringLiteral("pageSize"), QStringLiteral("20")}}}},
                   {},
                   {}});
    for (size_t n = 0; n < lightReads.size(); ++n) {
        const QString type = lightReads[n].params.value(QStringLiteral("type"));
        const QString name = type.isEmpty() ? lightReads[n].path : lightReads[n].path + QStringLiteral(" type ") + type;
        all.push_back({name + QStringLiteral(" (10)"), light.get(), {lightReads[n]}, {}, {}});
        all.push_back({name + QStringLiteral(" (10,000)"), heavy.get(), {heavyReads[n]}, {}, {}});
    }
    SpanInstructions counter;
    // The first reading of each account writes its books out; what is kept for the day is read once too.
    for (Read &read : all)
        ask(*read.server, read.round, counter);
    for (Read &read : all) {
        read.server->world().setNow(Now);
        read.first = ask(*read.server, read.round, counter);
    }
    for (Read &read : all) {
        place(*read.server, [](DevTrade::TradeBooks &books, const QString &userId) {
            books.placeFund(userId, QStringLiteral("960003"), DevTrade::OrderKind::Buy, 100000,
                            DevTrade::PaySource::Card);
        });
        read.afterBuy = ask(*read.server, read.round, counter);
    }

    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (size_t n = 0; n < all.size(); ++n) {
                Read &read = all[(n + size_t(round)) % all.size()];
                const Span span = ask(*read.server, read.round, counter);
                read.times.push_back(span.us);
                read.counts.push_back(span.instructions);
            }
        }
    }

    const bool counts = counter.counts();
    const auto figure = [&](const Read &read) { return counts ? median(read.counts) : median(read.times); };
    const double list = figure(all[1]);
    const double nothing = figure(all[0]);
    std::cout << "median per request over " << rounds << " rounds, by "
              << (counts ? "instructions" : "the clock (us; no instructions counted here)") << "; "
              << qPrintable(counter.source()) << "\n";
    const auto once = [counts](const Span &span) { return counts ? span.instructions : span.us; };
    std::printf("%-48s %14s %8s %8s %11s %8s %11s %8s %12s\n", "read", counts ? "instructions" : "us", "x list",
                "x none", "clock set", "x list", "a buy", "x list", "x 10 orders");
    bool met = true;
    for (size_t n = 0; n < all.size(); ++n) {
        const Read &read = all[n];
        const double value = figure(read);
        const bool heavyOne = n >= 2 && n % 2 == 1;
        std::printf("%-48s %14.0f %8.2f %8.2f %11.0f %8.2f %11.0f %8.2f", qPrintable(read.name), value, value / list,
                    value / nothing, once(read.first), once(read.first) / list, once(read.afterBuy),
                    once(read.afterBuy) / list);
        if (heavyOne) {
            const Read &light = all[n - 1];
            const double flat = value / figure(light);
            const double firstFlat = once(read.first) / once(light.first);
            const double buyFlat = once(read.afterBuy) / once(light.afterBuy);
            std::printf(" %4.2f %4.2f %4.2f", flat, firstFlat, buyFlat);
            met = met && flat <= 1.5 && firstFlat <= 1.5 && buyFlat <= 1.5;
        }
        if (n >= 2)
            met = met && value / list <= 10 && once(read.first) / list <= 10 && once(read.afterBuy) / list <= 10;
        std::printf("\n");
        state.counters[read.name.toStdString()] = value;
    }
    std::cout << "goal: each read at most 10x the list page, and 10,000 orders within 1.5x of 10, as the world stands, "
                 "as its clock is set again and after a buy: "
              << (met ? "met" : "not met") << "\n";
}
BENCHMARK(accountReadsBench)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
