// A sign-in on the development server's API port beside 1,500 clients that each sent a sign-in's head and drip its
// body a byte every 200 ms, against the same sign-in beside none: how long slow clients make a normal one wait, beside
// bodies as long as a form (taken whole before a worker serves them) and beside longer ones (streamed). The
// two are asked in alternating rounds inside one program, so drifts of the machine fall on both alike; the medians of
// the rounds and their ratio are printed by the clock, with what the server's heap holds beside the slow clients. The
// wait is for the server's threads, not for work of the asking thread, whose instructions are no measure of it; the
// instructions each sign-in costs are bench_accountreads' and the like's. `--rounds N` asks for fewer rounds:
//   taskset -c 1 build/bench/bench_slowbodies --rounds 3
#include "bench/AnsweredRounds.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/RawConnection.h"

#include <atomic>
#include <iostream>
#include <memory>
#include <thread>

#include <sys/resource.h>

namespace {

using namespace AnsweredRounds;

// Monday 14 December 2026, 10:00 in Shanghai: the world's clock for every run.
constexpr qint64 Now = 1797213600;
constexpr int Slow = 1500;

int rounds = 5;

const std::string Fields = "user_mobile=13800138000&pwd=abc12345";

std::string signInHead(size_t length) {
    return "POST /account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Connection: close\r\nContent-Length: " +
           std::to_string(length) + "\r\n\r\n";
}

// Milliseconds from a sign-in's first byte sent to its reply's end; -1 when it was not signed in.
double signIn(quint16 port) {
    QElapsedTimer timer;
    timer.start();
    RawConnection client(port);
    if (!client.send(signInHead(Fields.size()) + Fields))
        return -1;
    const std::string reply = client.untilClosed();
    return reply.find(R"("code":"100")") == std::string::npos ? -1 : double(timer.nsecsElapsed()) / 1e6;
}

// Clients that sent a sign-in's head and the start of its body, `filler` bytes longer than its fields, dripping a
// byte of it each 200 ms while they live.
class Drips {
public:
    Drips(quint16 port, size_t filler) {
        for (int n = 0; n < Slow; ++n) {
            m_clients.push_back(std::make_unique<RawConnection>(port));
            m_clients.back()->send(signInHead(Fields.size() + filler) + Fields + "&filler=");
        }
        m_thread = std::thread([this] {
            while (!m_done) {
                for (const auto &client : m_clients)
                    client->send("x");
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
    }
    ~Drips() {
        m_done = true;
        m_thread.join();
    }
    // Those the server has answered or let go, as it does when their deadline has passed.
    int heard() const {
        int heard = 0;
        for (const auto &client : m_clients)
            heard += client->heard() ? 1 : 0;
        return heard;
    }

private:
    std::vector<std::unique_ptr<RawConnection>> m_clients;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

void slowBodies(benchmark::State &state) {
    // Each slow client takes a descriptor on both ends.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * Slow));
    setrlimit(RLIMIT_NOFILE, &files);
    DevServer server(QStringLiteral(":/fixtures"), QString(), Now);
    if (!server.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    signIn(server.apiPort());

    std::vector<double> alone, beside, grown;
    int heardFirst = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            alone.push_back(signIn(server.apiPort()));
            const qint64 before = heapInUse();
            Drips drips(server.apiPort(), size_t(state.range(0)));
            // The heads are in before the sign-in is asked.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            beside.push_back(signIn(server.apiPort()));
            grown.push_back(double(heapInUse() - before) / 1e6);
            heardFirst = std::max(heardFirst, drips.heard());
        }
    }
    const double ratio = median(beside) / median(alone);
    state.counters["ms_alone"] = median(alone);
    state.counters["ms_beside_slow_bodies"] = median(beside);
    state.counters["ratio"] = ratio;
    state.counters["heap_mb_beside_slow_bodies"] = median(grown);
    std::cout << "median wait of a sign-in over " << rounds << " rounds: alone " << median(alone) << " ms, beside "
              << Slow << " dripping bodies of " << state.range(0) << " bytes " << median(beside) << " ms, ratio "
              << ratio << " (goal: within 2 s: " << (median(beside) <= 2000 ? "met" : "not met") << "); the heap held "
              << median(grown) << " MB more beside them; at most " << heardFirst
              << " of them were answered or let go before it\n";
}
BENCHMARK(slowBodies)->Arg(9000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
