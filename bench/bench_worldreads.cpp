// The world's reads that once cost far more than their rows, each against a page of the fund list (the fund filter's
// first page of stock funds) and a route that does nothing, all answered by the development server in process as a
// client's request is, in the routes' turn: what a read costs there, every other client waits for. The world's
// investors have written 10,000 posts about one fund, whose page and first page of posts are among the reads, each
// beside the list page, with the people pages and the messages as the world's first account reads them. Each round asks
// every read once, in an order that turns from round to round, so drifts of the machine fall on all alike; the medians
// of the rounds are printed with their ratios to the list page and to nothing, by the clock and by the instructions of
// the asking thread (where they are counted: see bench/SpanInstructions.h). Each read's first request of a new day of
// net values is printed on its own: the read is asked minutes before the day is due, the day is made ahead of it, the
// clock passes the moment (the turn, whose median is printed too) and the read comes first to the day. Beside each,
// its first request after a start of the server on a world kept the day before, which meets the day missing: asked as
// soon as the server is up, and once the day is made, with what the start itself cost.
// `--rounds N` asks for fewer rounds, as under bench/instructions:
//   taskset -c 1 bench/instructions build/bench/bench_worldreads --rounds 3
#include "bench/AnsweredRounds.h"
#include "devserver/world/DayAhead.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/WorldSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

namespace {

using namespace AnsweredRounds;

// Monday 14 December 2026, 10:00 in Shanghai: the world's clock for every run.
constexpr qint64 Now = 1797213600;
constexpr qint64 Day = 24 * 3600;
// Tuesday 15 December 2026, 09:00 in Shanghai: the next morning, when Monday's net values are due.
constexpr qint64 NextMorning = Now + 23 * 3600;
// The stock fund the world's investors write about, and how many posts they wrote about it the day before.
constexpr const char *PopularFund = "960004";
constexpr int PopularPosts = 10000;

int rounds = 21;

struct Read {
    const char *name;
    std::vector<Asked> round;
    std::vector<double> times;
    std::vector<double> counts;
    Span firstOfDay{};
    Span turn{};
    // After a start of the server that meets the day missing: the start, the read asked at once, and asked once the
    // day is made.
    Span start{};
    Span firstAfterStart{};
    Span turnOnceMade{};
    Span firstOnceMade{};
};

Asked asked(const char *path, Params params = {}) {
    return {QString::fromLatin1(path), std::move(params)};
}

Params pageParams(int page) {
    return {{QStringLiteral("page"), QString::number(page)}};
}

// `params` with the reader's sign-in.
Params signedIn(const WorldSession &reader, Params params) {
    params.insert(QStringLiteral("userId"), reader.userId);
    params.insert(QStringLiteral("userAuthStr"), reader.auth);
    return params;
}

std::vector<Read> reads(const WorldSession &reader) {
    std::vector<Read> all;
    all.push_back({"nothing", std::vector<Asked>(4, asked("bench/nothing")), {}, {}});
    all.push_back(
        {"list page (fund/FundFilter, page 1)",
         std::vector<Asked>(4, asked("fund/FundFilter", {{QStringLiteral("type"), QStringLiteral("10100")},
                                                         {QStringLiteral("page"), QStringLiteral("1")},
                                                         {QStringLiteral("pageSize"), QStringLiteral("20")}})),
         {},
         {}});
    // A stock, a mixed, a bond and an index fund's pages, and a money fund's.
    std::vector<Asked> fundPages;
    for (const char *code : {"960004", "960002", "960003", "960006"})
        fundPages.push_back(asked("fund/getFundInfo", {{QStringLiteral("fCode"), QString::fromLatin1(code)}}));
    fundPages.push_back(asked("fund/GetMoneyFundInfo", {{QStringLiteral("fCode"), QStringLiteral("960001")}}));
    all.push_back({"fund page (fund/getFundInfo)", fundPages, {}, {}});
    all.push_back({"page of a fund of 10,000 posts (getFundInfo)",
                   {asked("fund/getFundInfo", {{QStringLiteral("fCode"), QString::fromLatin1(PopularFund)}})},
                   {},
                   {}});
    std::vector<Asked> recommendations, subjects;
    for (int page = 1; page <= 3; ++page) {
        recommendations.push_back(asked("home/index", pageParams(page)));
        subjects.push_back(asked("fundInfo/fundList", pageParams(page)));
    }
    all.push_back({"recommendations (home/index)", recommendations, {}, {}});
    all.push_back({"subjects (fundInfo/fundList)", subjects, {}, {}});
    all.push_back({"home tab (Index/index)", {asked("Index/index")}, {}, {}});
    // A code's start, a part of a name and of a pinyin, each matching several funds.
    std::vector<Asked> searches;
    for (const char *text : {"960", "医疗", "CLXX"})
        searches.push_back(asked("search/Fund", {{QStringLiteral("text"), QString::fromUtf8(text)}}));
    all.push_back({"fund search (search/Fund)", searches, {}, {}});
    // Programmes: a page (with its month's trend), a year's trend and the first page of the list, each figure read
    // off its funds' series.
    std::vector<Asked> programmePages, programmeYears;
    for (const char *id : {"1001", "1002", "1003"}) {
        programmePages.push_back(
            asked("programme/getProgramme", {{QStringLiteral("programmeId"), QString::fromLatin1(id)}}));
        programmeYears.push_back(
            asked("programme/programmeProfit", {{QStringLiteral("programmeId"), QString::fromLatin1(id)},
                                                {QStringLiteral("dateParam"), QStringLiteral("4")}}));
    }
    all.push_back({"programme (programme/getProgramme)", programmePages, {}, {}});
    all.push_back({"a year's trend (programmeProfit)", programmeYears, {}, {}});
    all.push_back({"programmes (getProgrammeList)",
                   {asked("programme/getProgrammeList", {{QStringLiteral("page"), QStringLiteral("1")},
                                                         {QStringLiteral("pageSize"), QStringLiteral("20")}})},
                   {},
                   {}});
    all.push_back({"its 10,000 posts, page 1 (getFeedByFundCode)",
                   {asked("comment/getFeedByFundCode", {{QStringLiteral("fundCode"), QString::fromLatin1(PopularFund)},
                                                        {QStringLiteral("page"), QStringLiteral("1")},
                                                        {QStringLiteral("pageSize"), QStringLiteral("10")}})},
                   {},
                   {}});
    // The people pages and the messages, as the world's first account reads them.
    all.push_back({"timeline (feed/selfFeed)",
                   {asked("feed/selfFeed", signedIn(reader, {{QStringLiteral("page"), QStringLiteral("1")},
                                                             {QStringLiteral("pageSize"), QStringLiteral("10")}}))},
                   {},
                   {}});
    all.push_back({"holdings (account/GetUserHoldFund)",
                   {asked("account/GetUserHoldFund", {{QStringLiteral("userId"), QStringLiteral("30001")}})},
                   {},
                   {}});
    all.push_back({"questions (userqa/getlist)",
                   {asked("userqa/getlist", {{QStringLiteral("userId"), reader.userId},
                                             {QStringLiteral("page"), QStringLiteral("1")},
                                             {QStringLiteral("pageSize"), QStringLiteral("10")}})},
                   {},
                   {}});
    all.push_back({"messages (message/list)",
                   {asked("message/list", signedIn(reader, {{QStringLiteral("type"), QStringLiteral("0")},
                                                            {QStringLiteral("page"), QStringLiteral("1")},
                                                            {QStringLiteral("pageSize"), QStringLiteral("20")}}))},
                   {},
                   {}});
    return all;
}

// A server on `dataDir` (in memory when empty) at `now`, with the route that does nothing.
std::unique_ptr<DevServer> serverOf(const QString &dataDir, qint64 now) {
    auto server = std::make_unique<DevServer>(QStringLiteral(":/fixtures"), dataDir, now);
    server->route(QStringLiteral("bench/nothing"),
                  [](const DevServer::Request &) { return DevServer::Reply::success(QJsonValue()); });
    return server;
}

void addPosts(DevWorld &world) {
    world.transaction([&world] {
        for (int n = 0; n < PopularPosts; ++n)
            world.addPost({{QStringLiteral("fid"), QString::number(900000 + n)},
                           {QStringLiteral("user"), QStringLiteral("2001")},
                           {QStringLiteral("created"), Now - Day + n * 8},
                           {QStringLiteral("content"), QStringLiteral("又加了一点")},
                           {QStringLiteral("critique"), QString::fromLatin1(PopularFund)}});
    });
}

// Each read's first request after a start of the server on a world kept in a folder the day before, as the app's
// launch of the next morning meets it, the day's net values missing: the start, the read asked as soon as the server
// is up, and, after another such start, asked once the day is made and written (the turn, timed on its own). Each
// start is on a copy of the same kept world.
void firstReadsAfterAStart(std::vector<Read> &all, const QString &keptWorld, SpanInstructions &counter) {
    for (Read &read : all) {
        for (const bool once : {false, true}) {
            QTemporaryDir folder;
            QFile::copy(keptWorld, QDir(folder.path()).filePath(QStringLiteral("world.sqlite")));
            std::unique_ptr<DevServer> server;
            const Span start = timed([&] { server = serverOf(folder.path(), NextMorning); }, counter);
            DevWorld &world = server->world();
            if (once) {
                while (world.pricedThrough() != TradingCalendar::lastPricedDay(NextMorning) &&
                       !world.dayAhead().isMade())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                read.turnOnceMade = timed([&world] { world.keepUp(); }, counter);
                read.firstOnceMade = ask(*server, {read.round.front()}, counter);
            } else {
                read.start = start;
                read.firstAfterStart = ask(*server, {read.round.front()}, counter);
            }
        }
    }
}

void worldReads(benchmark::State &state) {
    // The world kept in a folder as the day before ended, its reader signed in there, so the reads after a start
    // carry a credential it holds.
    QTemporaryDir kept;
    std::unique_ptr<DevServer> keeping = serverOf(kept.path(), Now);
    addPosts(keeping->world());
    const WorldSession keptReader = WorldSession::signIn(*keeping);

    const std::unique_ptr<DevServer> fresh = serverOf(QString(), Now);
    DevServer &server = *fresh;
    addPosts(server.world());
    std::vector<Read> all = reads(WorldSession::signIn(server));
    SpanInstructions counter;

    // Each read's first request on a new day: asked the day before, as the day's net values are about to come, then
    // again once the clock has passed the moment they are due, the day made ahead.
    DevWorld &world = server.world();
    for (Read &read : all) {
        const qint64 due = TradingCalendar::startOf(TradingCalendar::next(world.pricedThrough()).addDays(1));
        world.setNow(due - 300);
        ask(server, {read.round.front()}, counter);
        while (!world.dayAhead().isMade())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        read.turn = timed([&] { world.setNow(due + 60); }, counter);
        read.firstOfDay = ask(server, {read.round.front()}, counter);
    }
    world.setNow(Now);
    for (Read &read : all)
        ask(server, read.round, counter);
    {
        std::vector<Read> afterStart = reads(keptReader);
        keeping.reset();
        firstReadsAfterAStart(afterStart, QDir(kept.path()).filePath(QStringLiteral("world.sqlite")), counter);
        for (size_t n = 0; n < all.size(); ++n) {
            all[n].start = afterStart[n].start;
            all[n].firstAfterStart = afterStart[n].firstAfterStart;
            all[n].turnOnceMade = afterStart[n].turnOnceMade;
            all[n].firstOnceMade = afterStart[n].firstOnceMade;
        }
    }

    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (size_t n = 0; n < all.size(); ++n) {
                Read &read = all[(n + size_t(round)) % all.size()];
                const Span span = ask(server, read.round, counter);
                read.times.push_back(span.us);
                read.counts.push_back(span.instructions);
            }
        }
    }

    const double nothingUs = median(all[0].times);
    const double listUs = median(all[1].times);
    const double nothingCount = median(all[0].counts);
    const double listCount = median(all[1].counts);
    std::cout << "median per request over " << rounds << " rounds; " << qPrintable(counter.source()) << "\n";
    std::printf("%-46s %10s %8s %8s", "read", "us", "x list", "x none");
    if (counter.counts())
        std::printf(" %14s %8s %8s", "instructions", "x list", "x none");
    std::printf(" %12s %8s%s\n", "first: us", "x list", counter.counts() ? "   instructions   x list" : "");
    bool met = true;
    for (const Read &read : all) {
        const double us = median(read.times);
        const double count = median(read.counts);
        std::printf("%-46s %10.1f %8.2f %8.2f", read.name, us, us / listUs, us / nothingUs);
        if (counter.counts())
            std::printf(" %14.0f %8.2f %8.2f", count, count / listCount, count / nothingCount);
        std::printf(" %12.1f %8.2f", read.firstOfDay.us, read.firstOfDay.us / listUs);
        if (counter.counts())
            std::printf(" %14.0f %8.2f", read.firstOfDay.instructions, read.firstOfDay.instructions / listCount);
        std::printf("\n");
        if (&read - all.data() > 1)
            met = met && (counter.counts() ? count / listCount : us / listUs) <= 10;
        state.counters[read.name] = counter.counts() ? count : us;
    }
    std::vector<double> turnUs;
    std::vector<double> turnCounts;
    for (const Read &read : all) {
        turnUs.push_back(read.turn.us);
        turnCounts.push_back(read.turn.instructions);
    }
    std::printf("%-46s %10.1f %8.2f %8.2f", "the turn to a new day made ahead (setNow)", median(turnUs),
                median(turnUs) / listUs, median(turnUs) / nothingUs);
    if (counter.counts())
        std::printf(" %14.0f %8.2f %8.2f", median(turnCounts), median(turnCounts) / listCount,
                    median(turnCounts) / nothingCount);
    std::printf("\n");
    std::cout << "goal: every read at most 10x the list page by "
              << (counter.counts() ? "instructions" : "the clock (no instructions counted here)") << ": "
              << (met ? "met" : "not met") << "\n";

    // Side by side: each read's first request of a day made ahead in the fresh world above, and after a start of the
    // server that meets the day missing, asked at once and once the day is made, each beside the list page.
    std::printf("\nfirst request of a new day, made ahead in a fresh world and after a start that met it missing "
                "(us, then instructions where counted; x list):\n");
    std::printf("%-46s %10s %8s %10s %8s %10s %8s", "read", "made ahead", "x list", "at once", "x list", "once made",
                "x list");
    if (counter.counts())
        std::printf(" %14s %8s %14s %8s %14s %8s", "made ahead", "x list", "at once", "x list", "once made", "x list");
    std::printf("\n");
    std::vector<double> startUs, startCounts, writeUs, writeCounts;
    for (const Read &read : all) {
        std::printf("%-46s %10.1f %8.2f %10.1f %8.2f %10.1f %8.2f", read.name, read.firstOfDay.us,
                    read.firstOfDay.us / listUs, read.firstAfterStart.us, read.firstAfterStart.us / listUs,
                    read.firstOnceMade.us, read.firstOnceMade.us / listUs);
        if (counter.counts())
            std::printf(" %14.0f %8.2f %14.0f %8.2f %14.0f %8.2f", read.firstOfDay.instructions,
                        read.firstOfDay.instructions / listCount, read.firstAfterStart.instructions,
                        read.firstAfterStart.instructions / listCount, read.firstOnceMade.instructions,
                        read.firstOnceMade.instructions / listCount);
        std::printf("\n");
        startUs.push_back(read.start.us);
        startCounts.push_back(read.start.instructions);
        writeUs.push_back(read.turnOnceMade.us);
        writeCounts.push_back(read.turnOnceMade.instructions);
    }
    // The start beside the list page, under "at once"; the turn that writes the day made, beside the fresh world's.
    std::printf("%-46s %10.1f %8.2f %10.1f %8.2f %10.1f %8.2f", "the start, and the turn to the day", median(turnUs),
                median(turnUs) / listUs, median(startUs), median(startUs) / listUs, median(writeUs),
                median(writeUs) / listUs);
    if (counter.counts())
        std::printf(" %14.0f %8.2f %14.0f %8.2f %14.0f %8.2f", median(turnCounts), median(turnCounts) / listCount,
                    median(startCounts), median(startCounts) / listCount, median(writeCounts),
                    median(writeCounts) / listCount);
    std::printf("\n");
}

BENCHMARK(worldReads)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return AnsweredRounds::runBenchmarks(argc, argv, rounds);
}
