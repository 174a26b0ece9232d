// Painting the fund trend chart (three lines, legend, axes, grid and labels) against a bare QPainter::drawPolyline
// of the same three lines of points, on the same antialiased QImage. The two take turns, round by round, inside
// one program, so drifts of a busy machine fall on both alike; the medians of the rounds are set against each other
// by the clock and by instructions (where they are counted: see bench/SpanInstructions.h). Goals: at most 1.5 times
// the bare lines at 250 points, a year of daily values, and 1.2 times at 10,000.
#include "bench/SpanInstructions.h"
#include "funds/charts/ChartScene.h"
#include "funds/charts/TrendChartView1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

namespace {

QList<Funt_profitInfo> walk(int count) {
    QList<Funt_profitInfo> items;
    items.reserve(count);
    double fund = 0, index = 0, average = 0;
    for (int i = 0; i < count; ++i) {
        fund += qSin(i * 0.37) * 0.8 + 0.05;
        index += qCos(i * 0.23) * 0.6 - 0.02;
        average += qSin(i * 0.11) * 0.3 + 0.01;
        items.append({QStringLiteral("2016-03-%1").arg(1 + i % 28), QString::number(fund, 'f', 2),
                      QString::number(index, 'f', 2), QString::number(average, 'f', 2)});
    }
    return items;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One way of painting the lines, with the time and instructions per paint of each round.
struct Painting {
    std::function<void()> paint;
    SpanInstructions instructions;
    std::vector<double> us;
    std::vector<double> counts;

    void round(int paints) {
        QElapsedTimer timer;
        timer.start();
        instructions.start();
        for (int i = 0; i < paints; ++i)
            paint();
        const qint64 counted = instructions.stop();
        us.push_back(double(timer.nsecsElapsed()) / 1e3 / paints);
        counts.push_back(counted < 0 ? -1 : double(counted) / paints);
    }
};

void chartAgainstBareLines(benchmark::State &state) {
    const int points = int(state.range(0));
    TrendChartView1 view(QRect(0, 0, 375, 300));
    view.setTitle1(QStringLiteral("本基金"));
    view.setTitle2(QStringLiteral("沪深300"));
    view.setTitle3(QStringLiteral("同类均值"));
    view.setLjProfit(QStringLiteral("8.62"));
    view.setHsProfit(QStringLiteral("-1.37"));
    view.setPgProfit(QStringLiteral("3.18"));
    view.setDataArray(walk(points));
    // The chart's own three lines, mapped once beforehand, stroked with plain pens of the same colours.
    QList<ChartLine> lines = TrendChartView1::scene(view.content(), view.height() - 45, 375).all<ChartLine>();
    lines = lines.mid(lines.size() - 3);

    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    Painting chart;
    chart.paint = [&] {
        image.fill(Qt::white);
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    };
    Painting bare;
    bare.paint = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ChartLine &line : std::as_const(lines)) {
            painter.setPen(QPen(line.color, 1));
            painter.drawPolyline(line.points);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    };
    // What is made once per change of the data is made before the rounds.
    chart.paint();
    bare.paint();

    constexpr int Rounds = 21;
    const int paints = points <= 1000 ? 40 : 4;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            Painting &first = round % 2 ? chart : bare;
            Painting &second = round % 2 ? bare : chart;
            first.round(paints);
            second.round(paints);
        }
    }

    const double goal = points <= 1000 ? 1.5 : 1.2;
    const double byClock = median(chart.us) / median(bare.us);
    state.counters["us_per_paint_chart"] = median(chart.us);
    state.counters["us_per_paint_bare"] = median(bare.us);
    state.counters["ratio"] = byClock;
    std::cout << points << " points, medians per paint over " << Rounds << " interleaved rounds of " << paints
              << " paints: chart " << median(chart.us) << " us, bare lines " << median(bare.us) << " us, ratio "
              << byClock << " (goal <= " << goal << ": " << (byClock <= goal ? "met" : "MISSED") << "); ";
    if (chart.instructions.counts()) {
        const double byInstructions = median(chart.counts) / median(bare.counts);
        state.counters["instructions_per_paint_chart"] = median(chart.counts);
        state.counters["instructions_per_paint_bare"] = median(bare.counts);
        state.counters["instruction_ratio"] = byInstructions;
        std::cout << "instructions " << median(chart.counts) << " against " << median(bare.counts) << ", ratio "
                  << byInstructions << " (goal <= " << goal << ": " << (byInstructions <= goal ? "met" : "MISSED")
                  << "); ";
    }
    std::cout << qPrintable(chart.instructions.source()) << "\n";
}
BENCHMARK(chartAgainstBareLines)->Arg(250)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
