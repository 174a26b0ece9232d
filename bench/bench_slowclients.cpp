// The development server beside crowds of slow clients, at a desktop session's usual soft limit of 1,024 open files,
// against the same server quiet: an avatar upload of 100 KB beside 1,000 clients dripping picture uploads, and a
// sign-in beside 1,000 clients that each asked four times for a page of the fund list (some 20 KB) and never read. The
// crowd is the tests' crowd program, in a process of its own, and the request comes once the server has taken it in
// and answered what it asked for. Quiet and crowded rounds take turns, so drifts of the
// machine fall on both alike; each span is the request from its first byte sent to its reply's end, and its
// instructions are every thread's of the server's process (the gate's and the workers' with the asking thread's),
// which callgrind counts with the threads together:
//   taskset -c 1 build/bench/bench_slowclients --rounds 3
//   ORBELUNE_CALLGRIND_THREADS=together bench/instructions build/bench/bench_slowclients --rounds 1
#include "bench/AnsweredRounds.h"
#include "tests/support/Crowd.h"
#include "tests/support/RawConnection.h"
#include "tests/support/RawRequests.h"

#include <iostream>
#include <thread>

#include <sys/resource.h>

namespace {

using namespace AnsweredRounds;

// Monday 14 December 2026, 10:00 in Shanghai: the world's clock for every run.
constexpr qint64 Now = 1797213600;
constexpr int CrowdSize = 1000;

int rounds = 5;

// The request sent on a connection of its own and its reply read to the end: the span, or none when it was not
// answered with the API's success.
Span ask(quint16 port, const std::string &request, SpanInstructions &counter) {
    QElapsedTimer timer;
    timer.start();
    counter.start();
    RawConnection client(port);
    const bool answered = client.send(request) && client.untilClosed().find(R"("code":"100")") != std::string::npos;
    const qint64 counted = counter.stopEveryThread();
    if (!answered)
        return {-1, -1};
    return {double(timer.nsecsElapsed()) / 1e3, counted < 0 ? -1 : double(counted)};
}

void besideACrowd(benchmark::State &state, const QString &mode, const QString &path,
                  const std::function<std::string(const WorldSession &)> &request, const char *what) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit before = files;
    files.rlim_cur = std::min<rlim_t>(1024, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
    DevServer server(QStringLiteral(":/fixtures"), QString(), Now);
    // The crowd stays for the whole of a round, however slowly the server runs under callgrind.
    DevHttp::ConnectionLimits limits;
    limits.idle = limits.head = limits.body = limits.linger = std::chrono::hours(1);
    server.setConnectionLimits(limits);
    if (!server.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    const WorldSession me = WorldSession::signIn(server);
    const std::string asked = request(me);
    SpanInstructions counter;
    ask(server.apiPort(), asked, counter);

    std::vector<double> quietUs, crowdUs, quietInstructions, crowdInstructions;
    int closed = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            // The last round's crowd has gone, and the server has let it go.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const Span quiet = ask(server.apiPort(), asked, counter);
            Crowd crowd(CROWD_PROGRAM, server.apiPort(), CrowdSize, mode, path);
            // The request comes once the server has taken the crowd in, answered the readers' first requests and
            // closed those it has no room for: once what the crowd has heard stays as it is.
            for (int heard = -1; heard != crowd.heard().first;) {
                heard = crowd.heard().first;
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            const Span beside = ask(server.apiPort(), asked, counter);
            closed = std::max(closed, crowd.heard().second);
            if (quiet.us < 0 || beside.us < 0) {
                state.SkipWithError("a request was not answered");
                return;
            }
            quietUs.push_back(quiet.us);
            crowdUs.push_back(beside.us);
            quietInstructions.push_back(quiet.instructions);
            crowdInstructions.push_back(beside.instructions);
        }
    }
    setrlimit(RLIMIT_NOFILE, &before);
    const double clock = median(crowdUs) / median(quietUs);
    state.counters["ms_quiet"] = median(quietUs) / 1e3;
    state.counters["ms_beside_crowd"] = median(crowdUs) / 1e3;
    state.counters["ratio_clock"] = clock;
    std::cout << what << " over " << rounds << " rounds, at a limit of " << files.rlim_cur
              << " open files: by the clock " << median(quietUs) / 1e3 << " ms quiet, " << median(crowdUs) / 1e3
              << " ms beside " << CrowdSize << ' ' << mode.toStdString() << "s, ratio " << clock;
    if (median(quietInstructions) > 0) {
        const double instructions = median(crowdInstructions) / median(quietInstructions);
        state.counters["ratio_instructions"] = instructions;
        std::cout << "; by the server process's instructions " << median(quietInstructions) << " quiet, "
                  << median(crowdInstructions) << " beside them, ratio " << instructions;
    } else {
        std::cout << "; " << counter.source().toStdString();
    }
    std::cout << "; at most " << closed << " of the crowd closed to make room\n";
}

void uploadBesideDrippingUploads(benchmark::State &state) {
    besideACrowd(state, QStringLiteral("upload"), QString(), RawRequests::avatarUpload, "an avatar upload of 100 KB");
}
BENCHMARK(uploadBesideDrippingUploads)->Iterations(1)->Unit(benchmark::kMillisecond);

void signInBesideReadersThatNeverRead(benchmark::State &state) {
    besideACrowd(
        state, QStringLiteral("reader"), QStringLiteral("/fund/FundFilter?type=10100&page=1&pageSize=20"),
        [](const WorldSession &) { return RawRequests::signIn(); }, "a sign-in");
}
BENCHMARK(signInBesideReadersThatNeverRead)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
