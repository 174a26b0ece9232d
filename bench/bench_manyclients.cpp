// 128 clients at once on the development server's API port, each on a connection kept alive: two of them an investor's
// app reading the investor's account (its figures, its profit chart, its orders), the others reading the fund lists,
// fund pages and the home tab's recommendations, beside an account of a few orders and beside one of 2,000. What the
// others wait for is the world's turn: their slowest 1 % is timed by the clock in each round, beside each account in
// alternating rounds so drifts of the machine fall on both alike, and the medians of the rounds and their ratio are
// printed, with the steps the world took (a count the machine does not move; see DevWorld::stepsRun) and the peak of
// the resident memory above where it stood. The first round beside the heavy account, which reads its books for the
// first time, is printed on its own. The instructions of the investor's reads are bench_accountreads'.
// `--rounds N` asks for fewer rounds:
//   build/bench/bench_manyclients --rounds 3
#include "bench/AnsweredRounds.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/HeavyAccount.h"
#include "tests/support/PeakResident.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WorldSession.h"

#include <httplib.h>

#include <iostream>
#include <latch>
#include <mutex>
#include <thread>

namespace {

using namespace AnsweredRounds;

// Monday 14 December 2026, 10:00 in Shanghai: the world's clock for every run.
constexpr qint64 Now = 1797213600;
constexpr int Clients = 128;
constexpr int InvestorsApps = 2;
constexpr int HeavyOrders = 2000;

int rounds = 9;

double percentile(std::vector<double> times, double part) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[std::min(times.size() - 1, size_t(double(times.size()) * part))];
}

// One round: the others' slowest 1 % in milliseconds; -1 when a request went unanswered.
double othersP99(DevServer &server, const WorldSession &investor) {
    static const std::vector<std::string> own{"/account/userInfo", "/userAssets/getUserAssetsCountDetail",
                                              "/userAssets/getUserAssetsProfit", "/userAssets/getBuyOrderFund"};
    std::vector<double> others;
    bool unanswered = false;
    std::mutex timing;
    std::latch connected(Clients);
    std::vector<std::thread> clients;
    for (int n = 0; n < Clients; ++n) {
        clients.emplace_back([&, n] {
            httplib::Client client("127.0.0.1", server.apiPort());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(std::chrono::milliseconds(WaitTimeout));
            const bool investors = n < InvestorsApps;
            std::vector<std::string> paths = own;
            if (!investors) {
                const std::vector<std::string> reads{
                    "/fund/FundFilter?type=10100&pageSize=20&page=" + std::to_string(1 + n % 4),
                    "/fund/getFundInfo?fCode=96000" + std::to_string(2 + n % 7), "/home/index?page=1"};
                paths = {reads[size_t(n % 3)], reads[size_t((n + 1) % 3)]};
            }
            const httplib::Params signedIn{{"userId", investor.userId.toStdString()},
                                           {"userAuthStr", investor.auth.toStdString()},
                                           {"page", "1"},
                                           {"pageSize", "20"}};
            // Each connects before any asks, so that all ask at once.
            client.Get("/bench/nothing");
            connected.arrive_and_wait();
            for (const std::string &path : paths) {
                QElapsedTimer timer;
                timer.start();
                const httplib::Result answered =
                    investors ? client.Get(path, signedIn, httplib::Headers()) : client.Get(path);
                const std::lock_guard lock(timing);
                unanswered = unanswered || !answered || answered->status != 200;
                if (!investors)
                    others.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        });
    }
    for (std::thread &client : clients)
        client.join();
    return unanswered ? -1 : percentile(others, 0.99);
}

void manyClients(benchmark::State &state) {
    DevServer server(QStringLiteral(":/fixtures"), QString(), Now);
    server.route(QStringLiteral("bench/nothing"),
                 [](const DevServer::Request &) { return DevServer::Reply::success(QJsonValue()); });
    DevWorld &world = server.world();
    placeHeavyAccount(world, HeavyOrders);
    if (!server.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    const WorldSession light = WorldSession::signIn(server);
    const WorldSession heavy = WorldSession::signIn(server, QStringLiteral("13800138001"));
    // The light account's books and what the pages keep for the day are read before the first round.
    light.result(QStringLiteral("money/GetWithdrawData"));
    for (int n = 0; n < 7; ++n)
        server.answer({QStringLiteral("GET"),
                       QStringLiteral("fund/getFundInfo"),
                       {{QStringLiteral("fCode"), QStringLiteral("96000%1").arg(2 + n)}},
                       {}});
    server.answer({QStringLiteral("GET"), QStringLiteral("home/index"), {}, {}});

    std::vector<double> lightTimes, heavyTimes, lightSteps, heavySteps;
    double firstHeavy = 0;
    bool heavyRead = false;
    resetPeakResident();
    const qint64 residentBefore = peakResident();
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool heavyTurn = (round + turn) % 2 == 1;
                const qint64 before = world.stepsRun();
                const double p99 = othersP99(server, heavyTurn ? heavy : light);
                (heavyTurn ? heavySteps : lightSteps).push_back(double(world.stepsRun() - before));
                if (heavyTurn && !heavyRead)
                    firstHeavy = p99;
                else
                    (heavyTurn ? heavyTimes : lightTimes).push_back(p99);
                heavyRead = heavyRead || heavyTurn;
            }
        }
    }
    const double residentPeak = double(peakResident() - residentBefore) / 1e6;
    const double ratio = median(heavyTimes) / median(lightTimes);
    const double stepRatio = median(heavySteps) / median(lightSteps);
    state.counters["others_p99_ms_beside_light"] = median(lightTimes);
    state.counters["others_p99_ms_beside_heavy"] = median(heavyTimes);
    state.counters["ratio"] = ratio;
    state.counters["step_ratio"] = stepRatio;
    state.counters["resident_peak_mb"] = residentPeak;
    std::cout << "the others' slowest 1 % over " << rounds << " rounds (medians; -1 is a round with a request left "
              << "unanswered): beside a few orders " << median(lightTimes) << " ms, beside " << HeavyOrders << " "
              << median(heavyTimes) << " ms, ratio " << ratio << " (goal <= 2.5: " << (ratio <= 2.5 ? "met" : "not met")
              << "); the first round beside the heavy account " << firstHeavy << " ms; the world's steps a round "
              << median(lightSteps) << " and " << median(heavySteps) << ", ratio " << stepRatio
              << "; resident memory peaked " << residentPeak << " MB above where it stood\n";
}
BENCHMARK(manyClients)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
