// Scrolling a table of 10,000 rows against one of 100, a screen at a time from top to bottom, each screen painted
// in an exposed window. Only the rows in view are widgets, so a screen of the long list should cost about what a
// screen of the short one does.
#include "platform/AppEvents.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

class Rows : public TableViewDataSource {
public:
    explicit Rows(int count)
        : m_count(count) {}
    int numberOfRowsInSection(TableView *, int) override { return m_count; }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override {
        auto *cell = tableView->dequeueReusableCell(QStringLiteral("row"));
        if (!cell) {
            cell = new TableViewCell(QStringLiteral("row"));
            auto *label = new QLabel(cell);
            label->setGeometry(15, 0, 300, 44);
        }
        cell->findChild<QLabel *>()->setText(QStringLiteral("基金 %1").arg(indexPath.row));
        return cell;
    }

private:
    int m_count;
};

// Counts the row labels painted, to show that every step really paints a screen of rows.
class PaintedLabels : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QLabel *>(watched))
            ++count;
        return false;
    }
};

void scrollScreens(benchmark::State &state) {
    Rows rows(int(state.range(0)));
    TableView table;
    table.resize(375, 667);
    table.setDataSource(&rows);
    table.reloadData();
    table.show();
    // Only an exposed window paints.
    while (!table.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    PaintedLabels painted;
    AppEvents::watch(&painted, {QEvent::Paint});
    const int visible = int(table.visibleCells().size());
    int maxLive = 0;
    for (auto _ : state) {
        const qreal next = table.contentOffsetY() + table.height();
        table.setContentOffsetY(next > table.maxOffsetY() ? 0 : next);
        table.repaint();
        QCoreApplication::processEvents();
        maxLive = std::max(maxLive, table.liveCellCount());
    }
    state.counters["visible_rows"] = visible;
    state.counters["max_live_cells"] = maxLive;
    state.counters["rows_painted_per_screen"] = benchmark::Counter(painted.count, benchmark::Counter::kAvgIterations);
    if (maxLive > visible + 2)
        state.SkipWithError("more live cells than the visible rows plus two");
    if (painted.count < state.iterations())
        state.SkipWithError("rows were not painted");
}
BENCHMARK(scrollScreens)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Prints the cost of a screen of the long list against the short one after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double shortList = m_times["scrollScreens/100"];
        const double longList = m_times["scrollScreens/10000"];
        if (shortList > 0)
            std::cout << "cost per screen, 10,000 rows / 100 rows: " << longList / shortList << " (target <= 1.2)\n";
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
