// Painting the fund trend chart (three lines, legend, axes, grid and labels) against a bare QPainter::drawPolyline
// of the same three lines of points, on the same antialiased QImage, in the same run. At the end the chart is set
// against the bare lines by the clock and by instructions (where they are counted: see bench/SpanInstructions.h).
// Goals: at most 1.5 times the bare lines at 250 points, a year of daily values, and 1.2 times at 10,000.
#include "bench/SpanInstructions.h"
#include "funds/charts/ChartScene.h"
#include "funds/charts/TrendChartView1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

// The last run of each bench and size (the one Google Benchmark reports): per paint, its time and instructions.
struct PerPaint {
    double us = 0;
    double instructions = -1;
};
std::map<std::pair<bool, int>, PerPaint> lastRuns;
QString countedBy;

// Times the loop of `paint` over the state's iterations, after one paint that leaves out what is made once.
template <typename Paint> void measure(benchmark::State &state, bool chart, Paint paint) {
    paint();
    SpanInstructions instructions;
    countedBy = instructions.source();
    const auto start = std::chrono::steady_clock::now();
    instructions.start();
    for (auto _ : state)
        paint();
    const qint64 counted = instructions.stop();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const double paints = double(state.iterations());
    PerPaint &run = lastRuns[{chart, int(state.range(0))}];
    run = {us / paints, counted < 0 ? -1 : counted / paints};
    if (counted >= 0)
        state.counters["instructions"] = run.instructions;
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}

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

TrendChartView1 &chart(int count) {
    static QMap<int, TrendChartView1 *> charts;
    TrendChartView1 *&found = charts[count];
    if (!found) {
        found = new TrendChartView1(QRect(0, 0, 375, 300));
        found->setTitle1(QStringLiteral("本基金"));
        found->setTitle2(QStringLiteral("沪深300"));
        found->setTitle3(QStringLiteral("同类均值"));
        found->setLjProfit(QStringLiteral("8.62"));
        found->setHsProfit(QStringLiteral("-1.37"));
        found->setPgProfit(QStringLiteral("3.18"));
        found->setDataArray(walk(count));
    }
    return *found;
}

void BM_TrendChartView1(benchmark::State &state) {
    TrendChartView1 &view = chart(int(state.range(0)));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    measure(state, true, [&] {
        image.fill(Qt::white);
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    });
}
BENCHMARK(BM_TrendChartView1)->Arg(250)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The chart's own three polylines, mapped once beforehand, stroked with plain pens of the same colours.
void BM_BarePolyline(benchmark::State &state) {
    TrendChartView1 &view = chart(int(state.range(0)));
    QList<ChartLine> lines = TrendChartView1::scene(view.content(), view.height() - 45, 375).all<ChartLine>();
    lines = lines.mid(lines.size() - 3);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    measure(state, false, [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ChartLine &line : lines) {
            painter.setPen(QPen(line.color, 1));
            painter.drawPolyline(line.points);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    });
}
BENCHMARK(BM_BarePolyline)->Arg(250)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("the chart against the bare lines, per paint (%s):\n", qPrintable(countedBy));
    for (const auto &[points, goal] : {std::pair{250, 1.5}, std::pair{10000, 1.2}}) {
        const auto chartRun = lastRuns.find({true, points});
        const auto bareRun = lastRuns.find({false, points});
        if (chartRun == lastRuns.end() || bareRun == lastRuns.end())
            continue;
        const PerPaint &chart = chartRun->second;
        const PerPaint &bare = bareRun->second;
        const double byClock = chart.us / bare.us;
        std::printf("%6d points: clock %.1f us against %.1f us, ratio %.2f (%s); ", points, chart.us, bare.us, byClock,
                    byClock <= goal ? "met" : "MISSED");
        if (chart.instructions < 0 || bare.instructions < 0) {
            std::printf("instructions not counted; goal <= %.1f\n", goal);
            continue;
        }
        const double byInstructions = chart.instructions / bare.instructions;
        std::printf("instructions %.0f against %.0f, ratio %.2f (%s); goal <= %.1f\n", chart.instructions,
                    bare.instructions, byInstructions, byInstructions <= goal ? "met" : "MISSED", goal);
    }
    return 0;
}
