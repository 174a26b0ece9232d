// Painting the fund trend chart (three lines, legend, axes, grid and labels) against a bare QPainter::drawPolyline
// of the same three lines of points, on the same antialiased QImage, in the same run.
#include "funds/charts/ChartScene.h"
#include "funds/charts/TrendChartView1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
        image.fill(Qt::white);
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_TrendChartView1)->Arg(250)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The chart's own three polylines, mapped once beforehand, stroked with plain pens of the same colours.
void BM_BarePolyline(benchmark::State &state) {
    TrendChartView1 &view = chart(int(state.range(0)));
    QList<ChartLine> lines = TrendChartView1::scene(view.content(), view.height() - 45, 375).all<ChartLine>();
    lines = lines.mid(lines.size() - 3);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ChartLine &line : lines) {
            painter.setPen(QPen(line.color, 1));
            painter.drawPolyline(line.points);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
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
    return 0;
}
