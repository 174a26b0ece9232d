// Scrolling the feed timeline with 2,000 items of mixed kinds against one with 20, a screen at a time. The two
// lists are measured in alternating rounds inside one program, so drifts of the machine fall on both alike;
// the medians of the rounds and their ratio are printed, by the clock and by the instructions of the scrolling
// thread (where they are counted: see bench/SpanInstructions.h); the goal for both is 1.2. Rows are laid out once
// per content: after a first pass over the long list every layout is reused, which the program checks as well.
#include "bench/SpanInstructions.h"
#include "community/CommunityScreens.h"
#include "community/feeds/FeedListViewController.h"
#include "community/models/FeedItemReader.h"
#include "core/app/CoreScreens.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// A timeline filled in place of the server's pages.
class BenchTimeline : public FeedListViewController {
protected:
    // With no request sent, the rows stay the ones Timeline puts into dataArray().
    void requestPage() override {}
};

// Row n is fixed by its number: n % 5 picks the kind and n % 3 the length of the text. So 20 rows
// hold each kind four times and 2,000 rows hold each 400 times, the same mix in both lists.
QJsonObject item(int n, const QString &picture) {
    // The name is percent-encoded because its & would otherwise end the fund_name parameter. The
    // second arg() fills the lowest-numbered marker left, which is %2, although the encoded name
    // brings in sequences such as %26 that also look like markers.
    const QString link = QStringLiteral("<a href=\"/fundInfo/fundInfoPc?fund_name=%1&code=%2\">$澄岚成长&amp;价值$</a>")
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("澄岚成长&价值"))))
                             .arg(100000 + n % 50);
    QJsonObject object{{"fid", QString::number(50000 + n)},      {"user_id", QString::number(30001 + n % 4)},
                       {"nickname", QStringLiteral("青屿慢投")}, {"create_time", QString::number(1765500000 - n * 600)},
                       {"praise_cnt", QString::number(n % 130)}, {"is_praise", n % 3 ? "0" : "1"},
                       {"comment_cnt", QString::number(n % 7)},  {"type", "0"}};
    const QString text =
        QStringLiteral("坚持定投第%1周，债券做底仓，权益慢慢加，心态比收益更重要。").arg(n).repeated(1 + n % 3);
    switch (n % 5) {
    case 0:
        object.insert("title", QStringLiteral("说说我的持仓"));
        // Both values go in with one arg() call, so percent sequences inside link are not taken
        // for the place of text.
        object.insert("content", QStringLiteral("持有 %1 一年了，%2").arg(link, text));
        break;
    case 1:
        object.insert("type", "16");
        object.insert("content", text);
        object.insert("index_img_min", picture);
        object.insert("index_img_big", picture);
        break;
    case 2:
        object.insert("type", "3");
        object.insert("content", QStringLiteral("刚刚买入了 %1").arg(link));
        object.insert("order_info", QJsonObject{{"amount", "5000.00"}, {"fund_code", "000001"}, {"amount_type", "1"}});
        break;
    case 3: {
        // A repost of a repost. The bases 50000, 80000 and 90000 keep the ids of the three levels
        // apart for n below 10,000: row 3 has 50003, 80003 and 90003.
        const QJsonObject inner{{"fid", QString::number(90000 + n)},
                                {"nickname", QStringLiteral("明湾老周")},
                                {"content", text},
                                {"type", "16"},
                                {"index_img_min", picture}};
        object.insert("type", "2");
        object.insert("content", QStringLiteral("转发一下。"));
        object.insert("old", QJsonObject{{"fid", QString::number(80000 + n)},
                                         {"nickname", QStringLiteral("禾丰定投派")},
                                         {"title", QStringLiteral("定投心得")},
                                         {"content", text},
                                         {"old", inner}});
        break;
    }
    default:
        object.insert("content", text);
        break;
    }
    return object;
}

struct Timeline {
    std::unique_ptr<BenchTimeline> screen;
    SpanInstructions instructions;

    Timeline(int count, const QString &picture)
        : screen(std::make_unique<BenchTimeline>()) {
        screen->resize(375, 667);
        screen->loadViewIfNeeded();
        QJsonArray items;
        for (int n = 0; n < count; ++n)
            items.append(item(n, picture));
        // The assignment yields the screen's own list, so the loop changes the stored rows. A
        // QVariant gives out a copy of its model, which is why the model has to be written back.
        for (QVariant &value : screen->dataArray() = FeedItemReader::readList(items)) {
            // The picture's size as it will load, so no reload follows a load.
            DynameicModel model = value.value<DynameicModel>();
            model.iconWidth = 100;
            model.iconHeight = 75;
            value = QVariant::fromValue(model);
        }
        screen->show();
        screen->myTableView()->reloadData();
    }

    // Microseconds and instructions (-1 when not counted) per screen over `screens` screens, wrapping at the end.
    std::pair<double, double> scroll(int screens) {
        TableView *table = screen->myTableView();
        QElapsedTimer timer;
        timer.start();
        instructions.start();
        for (int i = 0; i < screens; ++i) {
            // The offset stays in the table between calls, so a round goes on where the one before
            // it stopped.
            const qreal next = table->contentOffsetY() + table->height();
            table->setContentOffsetY(next > table->maxOffsetY() ? 0 : next);
            table->repaint();
        }
        // The counter stops before the clock is read, so reading the clock is not among the
        // counted instructions. 8,000,000 ns over 40 screens give 200 microseconds per screen.
        const qint64 counted = instructions.stop();
        return {double(timer.nsecsElapsed()) / 1e3 / screens, counted < 0 ? -1 : double(counted) / screens};
    }

    // The number of steps that bring scroll() from the top back to the top: with a largest offset
    // of 1500 and a height of 600 it is 2 + 1 = 3, the stops being 600, 1200 and 0.
    int screensInList() const {
        TableView *table = screen->myTableView();
        return int(table->maxOffsetY() / table->height()) + 1;
    }
};

// Sorts its own copy, so the caller's values keep their order. The list must not be empty; of 21
// values the eleventh is returned, and of an even number the upper of the middle two.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void timelineScreens(benchmark::State &state) {
    // Declared before the lists so that it is destroyed after them: the folder and the picture in
    // it are deleted with this object.
    QTemporaryDir folder;
    const QString path = folder.filePath("photo.png");
    QImage photo(200, 150, QImage::Format_RGB32);
    photo.fill(QColor(0x53a3ed));
    photo.save(path);
    const QString picture = QUrl::fromLocalFile(path).toString();

    Timeline shortList(20, picture);
    Timeline longList(2000, picture);
    // The pictures arrive once; then a first pass over each list lays every row out.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents();
    // Neither list has been scrolled yet, so this pass carries first-time costs and is reported
    // apart from the medians. The short list's pass just warms it up, and its result is dropped.
    const double cold = longList.scroll(longList.screensInList()).first;
    shortList.scroll(shortList.screensInList());
    // Kept for its address alone, which is compared with the one handed out after the reload
    // below.
    const FeedRowLayout *layout = &longList.screen->layoutFor(1234);

    constexpr int Rounds = 21;
    constexpr int ScreensPerRound = 40;
    std::vector<double> shortTimes, longTimes, shortInstructions, longInstructions;
    const auto scrollOnce = [&](Timeline &list, std::vector<double> &times, std::vector<double> &counts) {
        const auto [us, instructions] = list.scroll(ScreensPerRound);
        times.push_back(us);
        counts.push_back(instructions);
    };
    // Runs once because of Iterations(1) below, so the time in the library's own table covers all
    // the rounds of both lists; the cost per screen is in the counters.
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            // The list that goes first changes from round to round, so neither one gains
            // throughout from running second.
            if (round % 2) {
                scrollOnce(longList, longTimes, longInstructions);
                scrollOnce(shortList, shortTimes, shortInstructions);
            } else {
                scrollOnce(shortList, shortTimes, shortInstructions);
                scrollOnce(longList, longTimes, longInstructions);
            }
        }
    }
    longList.screen->myTableView()->reloadData();
    const bool reused = &longList.screen->layoutFor(1234) == layout;
    const double shortMedian = median(shortTimes);
    const double longMedian = median(longTimes);
    const bool counted = longList.instructions.counts();
    // Without a counter the rounds hold -1, and dividing them would give a believable ratio of 1,
    // so 0 is used and the figure is left out of the report.
    const double instructionRatio = counted ? median(longInstructions) / median(shortInstructions) : 0;
    state.counters["us_per_screen_20"] = shortMedian;
    state.counters["us_per_screen_2000"] = longMedian;
    state.counters["us_per_screen_2000_first_pass"] = cold;
    state.counters["ratio"] = longMedian / shortMedian;
    if (counted) {
        state.counters["instructions_per_screen_20"] = median(shortInstructions);
        state.counters["instructions_per_screen_2000"] = median(longInstructions);
        state.counters["instruction_ratio"] = instructionRatio;
    }
    state.counters["layout_reused"] = reused ? 1 : 0;
    std::cout << "median cost per screen over " << Rounds << " interleaved rounds of " << ScreensPerRound
              << " screens: 20 feeds " << shortMedian << " us, 2,000 feeds " << longMedian << " us, ratio "
              << longMedian / shortMedian
              << " (target <= 1.2: " << (longMedian / shortMedian <= 1.2 ? "met" : "not met") << "); ";
    if (counted)
        std::cout << "instructions 20 feeds " << median(shortInstructions) << ", 2,000 feeds "
                  << median(longInstructions) << ", ratio " << instructionRatio
                  << " (target <= 1.2: " << (instructionRatio <= 1.2 ? "met" : "not met") << "); ";
    std::cout << qPrintable(longList.instructions.source()) << "; first pass over 2,000 feeds " << cold
              << " us per screen; layouts reused after a reload: " << (reused ? "yes" : "no") << "\n";
    // A layout made again fails the run, while a ratio above 1.2 is just printed as not met.
    if (!reused)
        state.SkipWithError("a row's layout was made again for the same content");
}
// The count is fixed because the library could otherwise call the function again with more
// iterations and build both lists anew.
BENCHMARK(timelineScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Test mode moves Qt's standard data and settings folders to separate places, away from the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Fonts::install();
    Animation::setInstant(true);
    registerCoreScreens();
    registerCommunityScreens();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
