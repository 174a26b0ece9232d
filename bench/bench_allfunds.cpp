// Scrolling the all-funds table (frozen names beside the sideways block of eight figures, two tables kept in step)
// with 5,000 funds against 100, a screen at a time with the window painted each step. Both tables reuse their
// cells, so a screen of the long list should cost about what a screen of the short one does.
#include "core/api/FundApi.h"
#include "core/app/CoreScreens.h"
#include "core/net/Config.h"
#include "core/screens/UpdateCheck.h"
#include "devserver/app/DevServer.h"
#include "funds/detail/FundScreens.h"
#include "home/HomeScreens.h"
#include "home/funds/AllFundViewController.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

namespace {

// The static is built on the first call and shared by later runs of the benchmark, so the server
// starts once for the process. Config is then pointed at the port read from the started server; a
// failed start ends the program through qFatal.
DevServer *server() {
    static std::unique_ptr<DevServer> instance = [] {
        auto started = std::make_unique<DevServer>();
        if (!started->start())
            qFatal("cannot start the development server");
        Config::setLaunchWorkModel(Config::Development);
        Config *config = Config::shareInstance();
        config->setWorkModel(Config::Development);
        config->setIsSSL(false);
        config->setHostName(QStringLiteral("127.0.0.1:%1").arg(started->apiPort()));
        return started;
    }();
    return instance.get();
}

// One reply carrying every fund, so the list holds them all after its first page.
DevServer::Reply funds(int count) {
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        // The values follow from i alone, so the first 100 funds are the same in both lists. The
        // code is padded to four digits after 97: 7 gives 970007 and 4999 gives 974999, which
        // keeps the codes distinct. Where i % 9 is 8, as for 8 and 17, year_rate_1 is empty, so
        // the list also has rows without that figure.
        list.append(QJsonObject{{"fund_name", QStringLiteral("澄岚价值精选混合%1").arg(i)},
                                {"code", QStringLiteral("97%1").arg(i, 4, 10, QLatin1Char('0'))},
                                {"fund_net", QString::number(1 + (i % 300) / 100.0, 'f', 4)},
                                {"year_income", QString::number((i % 41) - 20.5, 'f', 2)},
                                {"maxinum", QString::number(5 + i % 30, 'f', 2)},
                                {"month_rise_chance", QString::number(40 + i % 30, 'f', 2)},
                                {"month_rise", QString::number((i % 13) - 6.2, 'f', 2)},
                                {"month_rate_3", QString::number((i % 17) - 8.1, 'f', 2)},
                                {"month_rate_6", QString::number((i % 23) - 11.3, 'f', 2)},
                                {"year_rate_1", i % 9 == 8 ? QString() : QString::number((i % 31) - 15.4, 'f', 2)},
                                {"fund_money_type", "0"}});
    }
    return DevServer::Reply::success(list);
}

void scrollScreens(benchmark::State &state) {
    const int count = int(state.range(0));
    server()->script(FundApi::ListPagePath, funds(count));
    Window window;
    auto *screen = new AllFundViewController(FundApi::FundType::Mixed);
    window.setRootViewController(new NavigationController(screen));
    window.makeKeyAndVisible();
    QElapsedTimer waited;
    waited.start();
    // The reply comes in through the event loop, so the wait has to keep it turning, and gives up
    // after 30 seconds. None of this is timed: the clock starts with the loop over state.
    while (screen->dataArray().size() < count && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // An unequal count also catches too many rows. SkipWithError does not leave the function,
    // hence the return.
    if (screen->dataArray().size() != count) {
        state.SkipWithError("the funds did not arrive");
        return;
    }
    TableView *left = screen->leftTableView();
    TableView *right = screen->rightTableView();
    window.repaint();
    const int visible = int(left->visibleCells().size());
    int maxLive = 0;
    bool inStep = true;
    for (auto _ : state) {
        const qreal next = left->contentOffsetY() + left->height();
        // Only the names table is moved; the figures have to follow by themselves, which the
        // comparison below checks. A step past the end wraps to the top: with a height of 600 and
        // a largest offset of 1500 the stops are 600, 1200 and 0.
        left->setContentOffsetY(next > left->maxOffsetY() ? 0 : next);
        window.repaint();
        inStep = inStep && right->contentOffsetY() == left->contentOffsetY();
        maxLive = std::max({maxLive, left->liveCellCount(), right->liveCellCount()});
    }
    state.counters["visible_rows"] = visible;
    state.counters["max_live_cells"] = maxLive;
    // The limit depends on the screen and not on the list: with 12 visible rows, 14 live cells
    // pass and 15 fail, for 100 funds as for 5,000.
    if (!inStep)
        state.SkipWithError("the figures fell out of step with the names");
    else if (maxLive > visible + 2)
        state.SkipWithError("more live cells than the visible rows plus two");
}
// The arguments form the run names scrollScreens/100 and scrollScreens/5000 that
// RatioReporter::Finalize looks up, so a change here has to be made there as well.
BENCHMARK(scrollScreens)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Prints the cost of a screen of the long list against the short one after the usual table; with repetitions
// (--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true on a busy machine) from the medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Repetitions and their aggregates share a run name, so the medians go into a map of their
    // own, and aggregates other than the median are dropped.
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            (median ? m_medians : m_times)[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    // A name that did not run, for example because of a filter, reads as 0, and the test on the
    // short list then avoids dividing by it. 130 against 125 microseconds prints 1.04.
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto &times = m_medians.empty() ? m_times : m_medians;
        const auto time = [&times](const std::string &name) {
            const auto it = times.find(name);
            return it == times.end() ? 0.0 : it->second;
        };
        const double shortList = time("scrollScreens/100");
        const double longList = time("scrollScreens/5000");
        if (shortList > 0)
            std::cout << "cost per screen, 5,000 funds / 100 funds: " << longList / shortList << " (target <= 1.2)\n";
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bench_allfunds"));
    Fonts::install();
    Animation::setInstant(true);
    registerCoreScreens();
    registerFundScreens();
    registerHomeScreens();
    UpdateCheck::setDone();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
