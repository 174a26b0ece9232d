// What a request costs in a world of 10,000 accounts beside a fresh world of the seed's two, both kept in folders and
// taken up by a server started on them: a sign-in, the signed-in profile, the app's version, a page of the fund list
// and a sign-up (its code, then the account). Each is answered in process as a client's request is, in the routes'
// turn, where every other client waits. Each round asks every request of both worlds once, in an order that turns
// from round to round, so drifts of the machine fall on all alike; the medians of the rounds are printed with the
// ratio of the 10,000 accounts' to the fresh world's, by the clock and by the instructions of the asking thread (see
// bench/SpanInstructions.h). `--rounds N` asks for fewer rounds, as under bench/instructions:
//   taskset -c 1 bench/instructions build/bench/bench_manyaccounts --rounds 3
#include "bench/AnsweredRounds.h"
#include "devserver/world/DevAccounts.h"
#include "tests/support/ManyAccounts.h"
#include "tests/support/WorldSession.h"

#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

using namespace AnsweredRounds;

// Monday 14 December 2026, 10:00 in Shanghai: the world's clock for every run.
constexpr qint64 Now = 1797213600;
constexpr int Added = 10000;

int rounds = 21;

using Made = std::vector<DevServer::Request>;

// One request of both worlds, made afresh for each time it is asked (a sign-up needs a number of its own).
struct Request {
    QString name;
    std::function<Made(const WorldSession &me, int time)> made;
    // Of the fresh world, then of the 10,000 accounts'.
    std::vector<double> times[2] = {};
    std::vector<double> counts[2] = {};
};

Span answered(DevServer &server, const std::vector<DevServer::Request> &requests, SpanInstructions &counter) {
    return timed(
        [&] {
            for (const DevServer::Request &request : requests)
                benchmark::DoNotOptimize(server.answer(request).body.size());
        },
        counter);
}

std::vector<Request> requests() {
    const auto get = [](const QString &path, const Params &params) {
        return DevServer::Request{QStringLiteral("GET"), path, params, {}};
    };
    const auto post = [](const QString &path, const Params &params) {
        return DevServer::Request{QStringLiteral("POST"), path, params, {}};
    };
    const auto signedIn = [](const WorldSession &me) {
        return Params{{QStringLiteral("userId"), me.userId}, {QStringLiteral("userAuthStr"), me.auth}};
    };
    std::vector<Request> all;
    const auto add = [&all](const QString &name, const std::function<Made(const WorldSession &, int)> &made) {
        all.emplace_back();
        all.back().name = name;
        all.back().made = made;
    };
    add(QStringLiteral("sign-in (account/login)"), [post](const WorldSession &, int) {
        return Made{
            post(QStringLiteral("account/login"), {{QStringLiteral("user_mobile"), QStringLiteral("13800138000")},
                                                   {QStringLiteral("pwd"), QStringLiteral("abc12345")}})};
    });
    add(QStringLiteral("profile (account/userInfo)"), [get, signedIn](const WorldSession &me, int) {
        return Made{get(QStringLiteral("account/userInfo"), signedIn(me))};
    });
    add(QStringLiteral("version (version/getVersion)"),
        [get](const WorldSession &, int) { return Made{get(QStringLiteral("version/getVersion"), {})}; });
    add(QStringLiteral("list page (fund/FundFilter)"), [get](const WorldSession &, int) {
        return Made{get(QStringLiteral("fund/FundFilter"), {{QStringLiteral("type"), QStringLiteral("10100")},
                                                            {QStringLiteral("page"), QStringLiteral("1")},
                                                            {QStringLiteral("pageSize"), QStringLiteral("20")}})};
    });
    add(QStringLiteral("sign-up (code, then register)"), [post](const WorldSession &, int time) {
        const QString phone = QStringLiteral("139%1").arg(time, 8, 10, QLatin1Char('0'));
        return Made{
            post(QStringLiteral("account/GetCodeForRegister"), {{QStringLiteral("user_mobile"), phone}}),
            post(QStringLiteral("account/register"), {{QStringLiteral("user_mobile"), phone},
                                                      {QStringLiteral("pwd"), QStringLiteral("ab246810")},
                                                      {QStringLiteral("code"), DevAccounts::DevelopmentSmsCode}})};
    });
    return all;
}

void manyAccountsBench(benchmark::State &state) {
    QTemporaryDir freshFolder;
    QTemporaryDir manyFolder;
    const std::unique_ptr<DevServer> worlds[2] = {serverAmongAccounts(freshFolder.path(), Now, 0),
                                                  serverAmongAccounts(manyFolder.path(), Now, Added)};
    const WorldSession me[2] = {WorldSession::signIn(*worlds[0]), WorldSession::signIn(*worlds[1])};
    std::vector<Request> all = requests();
    SpanInstructions counter;
    int time = 0;
    // What each world reads once for the day is read before the rounds.
    for (Request &request : all) {
        for (int world = 0; world < 2; ++world)
            answered(*worlds[world], request.made(me[world], time++), counter);
    }

    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (size_t n = 0; n < 2 * all.size(); ++n) {
                const size_t turn = (n + size_t(round)) % (2 * all.size());
                Request &request = all[turn / 2];
                const int world = int(turn % 2);
                const Span span = answered(*worlds[world], request.made(me[world], time++), counter);
                request.times[world].push_back(span.us);
                request.counts[world].push_back(span.instructions);
            }
        }
    }

    const bool counts = counter.counts();
    std::cout << "median per request over " << rounds << " rounds; " << qPrintable(counter.source()) << "\n";
    std::printf("%-34s %10s %10s %8s", "request", "fresh us", "10,000 us", "x clock");
    if (counts)
        std::printf(" %14s %14s %8s", "fresh instr", "10,000 instr", "x instr");
    std::printf("\n");
    bool met = true;
    for (const Request &request : all) {
        const double clock = median(request.times[1]) / median(request.times[0]);
        std::printf("%-34s %10.1f %10.1f %8.2f", qPrintable(request.name), median(request.times[0]),
                    median(request.times[1]), clock);
        if (counts) {
            const double instructions = median(request.counts[1]) / median(request.counts[0]);
            std::printf(" %14.0f %14.0f %8.2f", median(request.counts[0]), median(request.counts[1]), instructions);
            met = met && instructions <= 1.5;
        }
        std::printf("\n");
        state.counters[request.name.toStdString()] = counts ? median(request.counts[1]) : median(request.times[1]);
    }
    std::cout << "goal: each request among 10,000 accounts within 1.5x of the fresh world's, by instructions: "
              << (counts ? (met ? "met" : "not met") : "not counted here") << "\n";
}
BENCHMARK(manyAccountsBench)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
