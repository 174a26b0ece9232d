// An investor's own reads (the account, the assets, the daily profits, the profit chart, the first page of orders and
// of those still confirming) for an account of 10 orders and for one of 10,000, each against a page of the fund list
// and a route that does nothing, all answered by the development server in process as a client's request is, in the
// routes' turn: what a read costs there, every other client waits for. Each round asks every read of both accounts
// once, in an order that turns from round to round, so drifts of the machine fall on all alike; the medians of the
// rounds are printed with their ratios, by the clock and by the instructions of the asking thread (see
// bench/SpanInstructions.h). Each read's first request after the world changed is printed too: after its clock was set
// again, and after a buy. Then the first read of the assets after a start of the server on a world kept in a folder,
// the whole request beside its route's turn, and the slowest list page another client asks while it is answered,
// against the slowest beside a computation as long that touches no world.
// `--rounds N` asks for fewer rounds, as under bench/instructions:
//   taskset -c 1 bench/instructions build/bench/bench_accountreads --rounds 3
#include "bench/AnsweredRounds.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/WorldSession.h"

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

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

// The fund list's first page of stock funds, which every client reads.
Asked listPage() {
    return {QStringLiteral("fund/FundFilter"),
            {{QStringLiteral("type"), QStringLiteral("10100")},
             {QStringLiteral("page"), QStringLiteral("1")},
             {QStringLiteral("pageSize"), QStringLiteral("20")}}};
}

// A world whose investor placed `count` orders as the trade routes place them, a top-up after every nine buys.
// Places orders for the investor as the trade routes place them.
void place(DevServer &server, const std::function<void(DevTrade::TradeBooks &, const QString &)> &orders) {
    DevWorld &world = server.world();
    const auto accounts = std::make_shared<DevAccounts>(world);
    const QString userId = accounts->byPhone(QLatin1String(Investor))->user.value(QStringLiteral("userId")).toString();
    DevTrade::TradeBooks books(accounts, std::make_shared<ProgrammeOrders>(world));
    world.transaction([&] { orders(books, userId); });
}

std::unique_ptr<DevServer> worldOf(int count, const QString &dataDir = QString()) {
    auto server = std::make_unique<DevServer>(QStringLiteral(":/fixtures"), dataDir, Now);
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

// A server started on a world kept in a folder, as every launch of the app starts one, whose routes' turns are timed
// once asked, the part of a request every other client waits for, and which tells when a signed-in request begins
// the work it does before its turn.
class Started : public DevServer {
public:
    Started(const QString &dataDir, SpanInstructions &counter)
        : DevServer(QStringLiteral(":/fixtures"), dataDir, Now)
        , m_counter(counter) {}

    bool timing = false;
    Span turn{};
    std::atomic<bool> signedInAsked{false};

protected:
    Reply run(const QString &path, const Handler &handler, const Request &request) override {
        if (!timing)
            return DevServer::run(path, handler, request);
        Reply reply;
        turn = timed([&] { reply = DevServer::run(path, handler, request); }, m_counter);
        return reply;
    }
    void beforeTurn(const QString &path, const Request &request) override {
        if (request.params.contains(QStringLiteral("userAuthStr")))
            signedInAsked = true;
        DevServer::beforeTurn(path, request);
    }

private:
    SpanInstructions &m_counter;
};

// The account's first read of its assets after each of several starts of the server on its world: the whole request,
// on its own thread, and apart from it (another start, as spans do not nest) its route's turn; beside it, from the
// moment it is asked until it is answered, another client reads the list page again and again on a thread of its
// own, whose slowest request is what the first read held the others for; and at a third start, as long as the
// request before it, a thread that computes and touches no world: the slowest list page beside it is what sharing the
// cores costs by itself, which the scheduler hands out in slices of a few milliseconds on a single core.
struct FirstAfterStart {
    std::vector<double> times, counts, turnTimes, turnCounts, besideTimes, besideCounts, besideServed, computeTimes,
        computeCounts, computeServed;
};

// Keeps a core busy for `us` microseconds without touching the world.
void compute(double us) {
    QElapsedTimer timer;
    timer.start();
    double sum = 1;
    while (double(timer.nsecsElapsed()) / 1e3 < us) {
        for (int n = 0; n < 1000; ++n)
            sum = sum * 1.0000001 + 1;
        benchmark::DoNotOptimize(sum);
    }
}

FirstAfterStart firstAfterStarts(const QString &dataDir, int starts, SpanInstructions &counter) {
    FirstAfterStart first;
    for (int start = 0; start < 3 * starts; ++start) {
        Started server(dataDir, counter);
        const WorldSession investor = WorldSession::signIn(server, QLatin1String(Investor));
        const Asked assets{
            QStringLiteral("userAssets/getUserAssets"),
            {{QStringLiteral("userId"), investor.userId}, {QStringLiteral("userAuthStr"), investor.auth}}};
        // The day's first list page after a start reads what the start did not keep: asked once before.
        ask(server, {listPage()}, counter);
        server.signedInAsked = false;
        std::atomic<bool> answered{false};
        Span slowest{0, 0};
        int served = 0;
        std::thread other([&] {
            SpanInstructions own;
            while (!server.signedInAsked)
                std::this_thread::yield();
            while (!answered) {
                const Span span = ask(server, {listPage()}, own);
                if (span.us > slowest.us)
                    slowest = span;
                ++served;
            }
        });
        if (start % 3 == 2) {
            server.signedInAsked = true;
            compute(first.times.back());
        } else if (start % 3 == 0) {
            const Span span = ask(server, {assets}, counter);
            first.times.push_back(span.us);
            first.counts.push_back(span.instructions);
        } else {
            server.timing = true;
            benchmark::DoNotOptimize(
                server.answer({QStringLiteral("GET"), assets.path, assets.params, {}}).body.size());
            first.turnTimes.push_back(server.turn.us);
            first.turnCounts.push_back(server.turn.instructions);
        }
        answered = true;
        other.join();
        if (start % 3 == 2) {
            first.computeTimes.push_back(slowest.us);
            first.computeCounts.push_back(slowest.instructions);
            first.computeServed.push_back(served);
        } else {
            first.besideTimes.push_back(slowest.us);
            first.besideCounts.push_back(slowest.instructions);
            first.besideServed.push_back(served);
        }
    }
    return first;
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
    all.push_back({QStringLiteral("list page (fund/FundFilter, page 1)"), light.get(), {listPage()}, {}, {}});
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

    // The first read after a start, in worlds kept in folders: the whole request beside its route's turn, and the
    // slowest list page another client asked while it was answered, each beside the list page asked alone in the
    // fresh worlds above, by the clock and by instructions. A wait runs no instructions: the clock shows what the first
    // read held the other client for, which is held against the slowest list page beside a computation as long on
    // the same cores, so that only what the history holds of the world counts against it.
    const double listUs = median(all[1].times);
    const double listCount = median(all[1].counts);
    const int starts = std::min(rounds, 5);
    std::printf("\nfirst read of the assets after a start of the server, median of %d starts, and the slowest list "
                "page another client asked meanwhile:\n",
                starts);
    std::printf("%-16s %10s %8s %10s %8s %10s %8s %7s %10s %8s %7s %8s", "account", "request us", "x list", "turn us",
                "x list", "beside us", "x list", "served", "compute us", "x list", "served", "x compute");
    if (counts)
        std::printf(" %14s %8s %14s %8s %13s %8s %13s %8s", "request instr", "x list", "turn instr", "x list",
                    "beside instr", "x list", "compute instr", "x list");
    std::printf("\n");
    bool turnMet = true;
    bool besideMet = true;
    for (const int orders : {10, 10000}) {
        QTemporaryDir folder;
        {
            // The account has read its books before: its ledger is open.
            const std::unique_ptr<DevServer> before = worldOf(orders, folder.path());
            WorldSession::signIn(*before, QLatin1String(Investor)).result(QStringLiteral("userAssets/getUserAssets"));
        }
        const FirstAfterStart first = firstAfterStarts(folder.path(), starts, counter);
        const double besideUs = median(first.besideTimes);
        const double computeUs = median(first.computeTimes);
        std::printf("%-16s %10.1f %8.2f %10.1f %8.2f %10.1f %8.2f %7.0f %10.1f %8.2f %7.0f %8.2f",
                    qPrintable(QStringLiteral("%1 orders").arg(orders)), median(first.times),
                    median(first.times) / listUs, median(first.turnTimes), median(first.turnTimes) / listUs, besideUs,
                    besideUs / listUs, median(first.besideServed), computeUs, computeUs / listUs,
                    median(first.computeServed), besideUs / computeUs);
        if (counts)
            std::printf(" %14.0f %8.2f %14.0f %8.2f %13.0f %8.2f %13.0f %8.2f", median(first.counts),
                        median(first.counts) / listCount, median(first.turnCounts),
                        median(first.turnCounts) / listCount, median(first.besideCounts),
                        median(first.besideCounts) / listCount, median(first.computeCounts),
                        median(first.computeCounts) / listCount);
        std::printf("\n");
        turnMet = turnMet && (counts ? median(first.turnCounts) / listCount : median(first.turnTimes) / listUs) <= 10;
        besideMet = besideMet && besideUs / computeUs <= 2;
        state.counters[QStringLiteral("turn of the first read after a start (%1)").arg(orders).toStdString()] =
            counts ? median(first.turnCounts) : median(first.turnTimes);
        state.counters[QStringLiteral("list page beside the first read after a start (%1)").arg(orders).toStdString()] =
            besideUs;
        state.counters[QStringLiteral("list page beside a computation as long (%1)").arg(orders).toStdString()] =
            computeUs;
    }
    std::cout << "goal: the turn of the first read after a start at most 10x the list page: "
              << (turnMet ? "met" : "not met") << "\n";
    std::cout << "goal: the slowest list page beside it at most 2x the slowest beside a computation as long that "
                 "touches no world, on the same cores, by the clock: "
              << (besideMet ? "met" : "not met") << "\n";
}
BENCHMARK(accountReadsBench)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
