// Tap to first frame of each main screen, in the app's own window with its replies coming from the HTTP cache.
// Each screen is opened by a tap on a small launcher laid on its tab's root screen, whose click opens the screen
// the way the app's own openers do; the mark at the other end is taken once the window's paint that first shows
// the pushed screen is done. Screens take turns round by round, and the medians are set against pushing an empty
// screen. Goals: one frame at 120 Hz (8.3 ms) and at most five times the empty push, by the clock and by the
// instructions of the app's thread (where they are counted: see bench/SpanInstructions.h). Also printed: how many
// times scroll views laid their content out from the tap to the frame, one per table that shows. The development
// server runs in this process, but off the app's cores (pin the bench to one, such as with taskset -c 1) and at idle
// priority, so it takes no time from the app, as a server on another machine would not; the bench says where it ran.
#include "bench/ScreenOpening.h"
#include "community/UserPageOpener.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/TradeScreenOpener.h"
#include "funds/detail/FundScreens.h"
#include "home/funds/AllFundPagedViewController.h"
#include "platform/ScreenRegistry.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

QList<Road> roads() {
    const QString heldCode = QStringLiteral("960004");
    const QString heldName = QStringLiteral("澄岚新兴动力股票");
    return {
        {"empty push", 0, [](FullScreenViewController *from) { return pushed(from, new FullScreenViewController); }},
        {"fund page", 0,
         [=](FullScreenViewController *from) {
             FundPageOpener::open(from->navigationController(), heldCode, heldName, QStringLiteral("0"));
             return from->navigationController()->topViewController();
         }},
        {"programme page", 0,
         [](FullScreenViewController *from) {
             FullScreenViewController *page = createScreen(QStringLiteral("DepositionPlanViewController"));
             page->setPassDic({{QStringLiteral("programmeId"), QStringLiteral("1001")},
                               {QStringLiteral("programmeName"), QStringLiteral("澄岚稳健增利组合")}});
             return pushed(from, page);
         }},
        {"user page", 3,
         [](FullScreenViewController *from) {
             UserPageOpener::push(from, {{QStringLiteral("user_id"), QStringLiteral("30001")},
                                         {QStringLiteral("nickname"), QStringLiteral("青屿慢投")}});
             return from->navigationController()->topViewController();
         }},
        {"feed detail", 3,
         [](FullScreenViewController *from) {
             FullScreenViewController *detail = createScreen(QStringLiteral("HotPointDetailViewController"));
             detail->setPassValue(QVariantMap{{QStringLiteral("fid"), QStringLiteral("70001")},
                                              {QStringLiteral("user_id"), QStringLiteral("30001")},
                                              {QStringLiteral("nickname"), QStringLiteral("青屿慢投")}});
             return pushed(from, detail);
         }},
        {"buy screen", 0,
         [=](FullScreenViewController *from) {
             TradeScreenOpener::open(from->navigationController(), TradeScreenOpener::Buy,
                                     {.code = heldCode, .name = heldName, .fundMoneyType = QStringLiteral("0")});
             return from->navigationController()->topViewController();
         }},
        {"实盘账户", 4,
         [](FullScreenViewController *from) {
             return pushed(from, ScreenRegistry::shared()->create(QStringLiteral("MyRichViewController")));
         }},
        {"watch list (自选)", 1,
         [](FullScreenViewController *from) {
             return pushed(from, ScreenRegistry::shared()->create(QStringLiteral("OptionsViewController")));
         }},
        {"all-funds list", 0,
         [](FullScreenViewController *from) { return pushed(from, new AllFundPagedViewController); }},
        {"search", 0,
         [](FullScreenViewController *from) {
             ViewController *search = ScreenRegistry::shared()->create(QStringLiteral("SearchViewController"));
             from->presentViewController(new NavigationController(search), false);
             return search;
         }},
    };
}

} // namespace

int main(int argc, char **argv) {
    beforeApplication();
    MarkingApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orbelune"));
    QApplication::setApplicationName(QStringLiteral("bench_screenopen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tap to first frame of each main screen against an empty push."));
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds over every screen."),
                                          QStringLiteral("n"), QStringLiteral("30"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("Open only this screen, such as under a profiler."),
                                        QStringLiteral("name"));
    parser.addOptions({roundsOption, onlyOption});
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());

    DevServer server;
    startApp(server);

    QList<Road> all = roads();
    if (parser.isSet(onlyOption)) {
        const QString only = parser.value(onlyOption);
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [&](const Road &road) { return QString::fromUtf8(road.name) != only; }),
                  all.end());
        if (all.isEmpty())
            qFatal("no screen named %s", qPrintable(only));
    }

    int status = 0;
    {
        ScreenOpening opening;

        // Twice each first: the cache fills, and what a screen builds once per process is built.
        for (int warm = 0; warm < 2; ++warm) {
            for (const Road &road : all)
                opening.open(road);
        }
        const QString serverCores = keepServerOffTheApp();
        std::vector<std::vector<Phases>> times(all.size());
        for (int round = 0; round < rounds; ++round) {
            for (qsizetype i = 0; i < all.size(); ++i) {
                if (const auto phases = opening.open(all.at(i)))
                    times[i].push_back(*phases);
            }
        }

        const auto medianOf = [](const std::vector<Phases> &runs, double (*part)(const Phases &)) {
            std::vector<double> values;
            for (const Phases &run : runs)
                values.push_back(part(run));
            return median(values);
        };
        const auto total = [](const Phases &run) { return run.total(); };
        const auto instructions = [](const Phases &run) { return double(run.instructions); };
        const bool parity = !parser.isSet(onlyOption) && !times[0].empty();
        const double empty = parity ? medianOf(times[0], total) : 0;
        const double emptyInstructions = parity ? medianOf(times[0], instructions) : 0;
        const bool counted = marking()->instructions().counts();
        const auto ratio = [parity](double value, double base) {
            return parity && base > 0 ? QString::number(value / base, 'f', 2) : QStringLiteral("--");
        };
        const auto verdict = [parity](double value, double base, double goal) {
            return !parity || base <= 0 ? "--" : (value / base <= goal ? "met" : "MISSED");
        };
        std::printf("tap to first frame, medians of %d interleaved rounds (goals: <= 8.3 ms, <= 5x the empty push by\n"
                    "the clock and by instructions); the instructions of the app's own thread in millions (%s);\n"
                    "scroll views' content layouts up to the frame; the opener, the queued work before the frame,\n"
                    "the frame's paint and the CPU time of the app's own thread, each a median of its own; %s\n",
                    rounds, qPrintable(marking()->instructions().source()), qPrintable(serverCores));
        std::printf("%9s %8s %7s %7s %8s %8s %7s %7s %8s %8s %8s %8s  %s\n", "tap->frame", "x empty", "8.3ms", "5x",
                    "M instr", "x empty", "5x", "layouts", "opener", "queued", "paint", "app cpu", "screen");
        for (qsizetype i = 0; i < all.size(); ++i) {
            const std::vector<Phases> &runs = times[i];
            if (runs.size() != size_t(rounds)) {
                std::printf("%s: the first frame showed it in %zu of %d rounds\n", all.at(i).name, runs.size(), rounds);
                status = 1;
                if (runs.empty())
                    continue;
            }
            const double ms = medianOf(runs, total);
            const double instr = counted ? medianOf(runs, instructions) : 0;
            std::printf("%9.2f %8s %7s %7s %8s %8s %7s %7.0f %8.2f %8.2f %8.2f %8.2f  %s\n", ms,
                        qPrintable(ratio(ms, empty)), ms <= 8.3 ? "met" : "MISSED", verdict(ms, empty, 5),
                        counted ? qPrintable(QString::number(instr / 1e6, 'f', 2)) : "--",
                        counted ? qPrintable(ratio(instr, emptyInstructions)) : "--",
                        counted ? verdict(instr, emptyInstructions, 5) : "--",
                        medianOf(runs, [](const Phases &run) { return double(run.layouts); }),
                        medianOf(runs, [](const Phases &run) { return run.open; }),
                        medianOf(runs, [](const Phases &run) { return run.queued; }),
                        medianOf(runs, [](const Phases &run) { return run.paint; }),
                        medianOf(runs, [](const Phases &run) { return run.cpu; }), all.at(i).name);
        }
        std::fflush(stdout);
    }
    return status;
}
