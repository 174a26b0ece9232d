#pragma once

// Requests answered by the development server in process as a client's are, in the routes' turn, where every other
// client waits: the clock and the instructions of the asking thread (bench/SpanInstructions.h) per request over a
// round, and the median of several rounds.
#include "bench/SpanInstructions.h"
#include "devserver/app/DevServer.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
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

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace AnsweredRounds
