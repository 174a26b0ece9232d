#pragma once

// Requests answered by the development server in process as a client's are, in the routes' turn, where every other
// client waits: the clock and the instructions of the asking thread (bench/SpanInstructions.h) per request over a
// round, and the median of several rounds.
#include "bench/SpanInstructions.h"
#include "devserver/app/DevServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace AnsweredRounds {

using Params = QMap<QString, QString>;

struct Asked {
    QString path;
    Params params;
};

struct Span {
    double us;
    // -1 when nothing counts them.
    double instructions;
};

// Microseconds and instructions per request over the round.
inline Span ask(DevServer &server, const std::vector<Asked> &round, SpanInstructions &counter) {
    QElapsedTimer timer;
    timer.start();
    counter.start();
    for (const Asked &asked : round)
        benchmark::DoNotOptimize(server.answer({QStringLiteral("GET"), asked.path, asked.params, {}}).body.size());
    const qint64 counted = counter.stop();
    const double requests = double(round.size());
    return {double(timer.nsecsElapsed()) / 1e3 / requests, counted < 0 ? -1 : double(counted) / requests};
}

// Microseconds and instructions of `work`, done once.
inline Span timed(const std::function<void()> &work, SpanInstructions &counter) {
    QElapsedTimer timer;
    timer.start();
    counter.start();
    work();
    const qint64 counted = counter.stop();
    return {double(timer.nsecsElapsed()) / 1e3, counted < 0 ? -1 : double(counted)};
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The benches' main: `--rounds N` sets `rounds` (at least 1), as under bench/instructions.
inline int runBenchmarks(int argc, char **argv, int &rounds) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, QByteArray(argv[i + 1]).toInt());
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace AnsweredRounds
