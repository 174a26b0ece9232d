// A page of the fund lists against a route that does nothing, each answered by the development server in process as
// a client's request is, in the routes' turn: what a list costs there, every other client waits for. The two are
// asked in alternating rounds inside one program, so drifts of the machine fall on both alike; the medians of the
// rounds and their ratio are printed, by the clock and by the instructions of the asking thread (where they are
// counted: see bench/SpanInstructions.h). The rounds walk the lists' pages, each page asked again every round; the
// first round of a world's day is printed on its own. `--rounds N` asks for fewer rounds, as under bench/instructions:
//   taskset -c 1 bench/instructions build/bench/bench_fundlists --rounds 3
#include "bench/AnsweredRounds.h"

#include <iostream>

namespace {

using namespace AnsweredRounds;

// Monday 14 December 2026, 10:00 in Shanghai: the world's clock for every run.
constexpr qint64 Now = 1797213600;

int rounds = 21;

// A round: every page of the fund filter's stock and bond funds, of the plain list and of the money funds.
std::vector<Asked> listRound() {
    std::vector<Asked> round;
    for (int page = 1; page <= 4; ++page) {
        const Params paged{{QStringLiteral("page"), QString::number(page)}, {QStringLiteral("pageSize"), "20"}};
        Params filter = paged;
        filter.insert(QStringLiteral("type"), QStringLiteral("10100"));
        round.push_back({QStringLiteral("fund/FundFilter"), filter});
        round.push_back({QStringLiteral("fundInfo/index"), paged});
        Params money = paged;
        money.insert(QStringLiteral("fundType"), QStringLiteral("10400"));
        round.push_back({QStringLiteral("fundInfo/index"), money});
    }
    return round;
}

void fundListPages(benchmark::State &state) {
    DevServer server(QStringLiteral(":/fixtures"), QString(), Now);
    server.route(QStringLiteral("bench/nothing"),
                 [](const DevServer::Request &) { return DevServer::Reply::success(QJsonValue()); });
    const std::vector<Asked> lists = listRound();
    const std::vector<Asked> nothing(lists.size(), Asked{QStringLiteral("bench/nothing"), {}});
    SpanInstructions counter;
    const Span first = ask(server, lists, counter);

    std::vector<double> listTimes, nothingTimes, listCounts, nothingCounts;
    const auto once = [&](const std::vector<Asked> &round, std::vector<double> &times, std::vector<double> &counts) {
        const Span span = ask(server, round, counter);
        times.push_back(span.us);
        counts.push_back(span.instructions);
    };
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            if (round % 2) {
                once(lists, listTimes, listCounts);
                once(nothing, nothingTimes, nothingCounts);
            } else {
                once(nothing, nothingTimes, nothingCounts);
                once(lists, listTimes, listCounts);
            }
        }
    }
    const double ratio = median(listTimes) / median(nothingTimes);
    state.counters["us_per_list_page"] = median(listTimes);
    state.counters["us_per_nothing"] = median(nothingTimes);
    state.counters["us_per_list_page_first_round"] = first.us;
    state.counters["ratio"] = ratio;
    std::cout << "median cost per request over " << rounds << " interleaved rounds of " << lists.size()
              << " requests: a list page " << median(listTimes) << " us, a route that does nothing "
              << median(nothingTimes) << " us, ratio " << ratio << " (goal <= 10: " << (ratio <= 10 ? "met" : "not met")
              << "); ";
    if (counter.counts()) {
        const double instructionRatio = median(listCounts) / median(nothingCounts);
        state.counters["instructions_per_list_page"] = median(listCounts);
        state.counters["instructions_per_nothing"] = median(nothingCounts);
        state.counters["instruction_ratio"] = instructionRatio;
        std::cout << "instructions a list page " << median(listCounts) << ", nothing " << median(nothingCounts)
                  << ", ratio " << instructionRatio << " (goal <= 10: " << (instructionRatio <= 10 ? "met" : "not met")
                  << "); ";
    }
    std::cout << qPrintable(counter.source()) << "; the first round of the day " << first.us << " us per page\n";
}
BENCHMARK(fundListPages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
