// The long lists at 100 and at 5,000 rows: tap to the first frame of each list screen, opened in the app's own
// window the way bench_screenopen opens screens, with the development server answering the list's path with that
// many rows (copies of the rows the development world gives). The two sizes take turns, list by list and round by
// round; where the path is cached, the size's reply is in the cache first, as a list opened before would find it.
// Goals: the first frame at 5,000 rows within 1.2 times the first frame at 100, by the clock and by the
// instructions of the app's thread (where they are counted: see bench/SpanInstructions.h), and the memory the open
// list holds at most 1.5 times the longer reply's size. Also printed: the app thread's CPU time from the tap until the
// list has settled, which holds what the rows cost after the first frame. As in bench_screenopen, the development
// server runs off the app's cores when the bench is pinned to one.
#include "assets/cash/AmountChangeRecordViewController.h"
#include "assets/records/DealDetailViewController.h"
#include "bench/ScreenOpening.h"
#include "community/UserPageOpener.h"
#include "community/feeds/HotPointViewController.h"
#include "core/api/AssetsApi.h"
#include "core/api/CommunityApi.h"
#include "core/api/FundApi.h"
#include "core/api/OptionalApi.h"
#include "home/OptionsViewController.h"
#include "home/funds/AllFundPagedViewController.h"
#include "home/funds/AllFundViewController.h"
#include "platform/ScreenRegistry.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <random>

namespace {

// A list screen and the path its rows come from.
struct LongList {
    Road road;
    QString path;
};

ViewController *pushedByName(FullScreenViewController *from, const char *name) {
    return pushed(from, ScreenRegistry::shared()->create(QString::fromLatin1(name)));
}

QList<LongList> lists() {
    return {
        {{"watch list (自选)", 1,
          [](FullScreenViewController *from) { return pushedByName(from, "OptionsViewController"); }},
         OptionalApi::FundsPath},
        {{"交易列表", 4, [](FullScreenViewController *from) { return pushedByName(from, "DealListViewController"); }},
         AssetsApi::OrdersPath},
        {{"cash records", 4,
          [](FullScreenViewController *from) { return pushedByName(from, "AmountChangeRecordViewController"); }},
         AssetsApi::CashLogPath},
        {{"community stream", 3,
          [](FullScreenViewController *from) { return pushedByName(from, "HotPointViewController"); }},
         CommunityApi::TimelinePath},
        {{"all-funds list", 0,
          [](FullScreenViewController *from) { return pushed(from, new AllFundPagedViewController); }},
         FundApi::ListPagePath},
        {{"user page", 3,
          [](FullScreenViewController *from) {
              UserPageOpener::push(from, {{QStringLiteral("user_id"), QStringLiteral("30001")},
                                          {QStringLiteral("nickname"), QStringLiteral("青屿慢投")}});
              return from->navigationController()->topViewController();
          }},
         CommunityApi::UserFeedsPath},
    };
}

// The reply with its longest list made `count` rows long, the rows it had repeated in turn.
QByteArray withRows(const QJsonValue &value, int count, bool *found) {
    const auto grown = [count, found](const QJsonValue &node, const auto &self) -> QJsonValue {
        if (node.isObject()) {
            QJsonObject object = node.toObject();
            // The longest array below, so that only the list grows.
            QString longest;
            qsizetype length = 0;
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (it->isArray() && it->toArray().size() > length) {
                    longest = it.key();
                    length = it->toArray().size();
                }
            }
            for (auto it = object.begin(); it != object.end(); ++it)
                *it = it.key() == longest ? self(*it, self) : (it->isObject() ? self(*it, self) : *it);
            return object;
        }
        const QJsonArray rows = node.toArray();
        if (rows.isEmpty())
            return rows;
        *found = true;
        QJsonArray many;
        for (int i = 0; i < count; ++i)
            many.append(rows.at(i % rows.size()));
        return many;
    };
    return QJsonDocument(grown(value, grown).toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char **argv) {
    beforeApplication();
    MarkingApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orbelune"));
    QApplication::setApplicationName(QStringLiteral("bench_listscale"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tap to first frame of the long lists at 100 and 5,000 rows."));
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds over every list."),
                                          QStringLiteral("n"), QStringLiteral("30"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Open only this list."),
                                        QStringLiteral("name"));
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("The short and the long list."),
                                        QStringLiteral("short,long"), QStringLiteral("100,5000"));
    parser.addOptions({roundsOption, onlyOption, rowsOption});
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const QStringList sizes = parser.value(rowsOption).split(u',');
    const int sizeOf[2] = {sizes.value(0).toInt(), sizes.value(1).toInt()};

    DevServer server;
    // The replies are sized from the requests each list sends.
    server.recordRequests();
    startApp(server);
    QList<LongList> all = lists();
    if (parser.isSet(onlyOption)) {
        const QString only = parser.value(onlyOption);
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [&](const LongList &list) { return QString::fromUtf8(list.road.name) != only; }),
                  all.end());
        if (all.isEmpty())
            qFatal("no list named %s", qPrintable(only));
    }

    int status = 0;
    {
        ScreenOpening opening;

        // Each list once as the world has it, which gives the request its rows answer, then each size's reply.
        std::vector<std::array<DevServer::Reply, 2>> replies;
        for (const LongList &list : all) {
            opening.open(list.road);
            const QList<DevServer::Request> asked = server.requestsFor(list.path);
            if (asked.isEmpty())
                qFatal("%s asked nothing of %s", list.road.name, qPrintable(list.path));
            const QJsonDocument reply = QJsonDocument::fromJson(server.answer(asked.constLast()).body);
            std::array<DevServer::Reply, 2> sized;
            for (int size = 0; size < 2; ++size) {
                bool found = false;
                sized[size] = DevServer::Reply::json(withRows(reply.object(), sizeOf[size], &found));
                if (!found)
                    qFatal("the world gives %s no rows", list.road.name);
            }
            replies.push_back(sized);
        }
        // Opened once more at each size: what a screen builds once per process is built.
        for (qsizetype i = 0; i < all.size(); ++i) {
            for (int size = 0; size < 2; ++size) {
                server.script(all.at(i).path, replies[i][size]);
                opening.open(all.at(i).road);
            }
        }
        const QString serverCores = keepServerOffTheApp();

        std::mt19937 shuffle(20251214);
        std::vector<std::array<std::vector<Phases>, 2>> times(all.size());
        for (int round = 0; round < rounds; ++round) {
            for (qsizetype i = 0; i < all.size(); ++i) {
                std::array<int, 2> order{0, 1};
                std::shuffle(order.begin(), order.end(), shuffle);
                for (const int size : order) {
                    server.script(all.at(i).path, replies[i][size]);
                    // Once unmeasured, so that where the path is cached its copy is this size's.
                    opening.open(all.at(i).road);
                    if (const auto phases = opening.open(all.at(i).road))
                        times[i][size].push_back(*phases);
                }
            }
        }

        const auto medianOf = [](const std::vector<Phases> &runs, double (*part)(const Phases &)) {
            std::vector<double> values;
            for (const Phases &run : runs)
                values.push_back(part(run));
            return values.empty() ? 0 : median(values);
        };
        const bool counted = marking()->instructions().counts();
        std::printf("tap to first frame at %d and %d rows, medians of %d interleaved rounds (goals: <= 1.2x by the "
                    "clock and by instructions;\nmemory held at the longer list <= 1.5x its reply); the app thread's "
                    "instructions to the frame in millions (%s),\nits CPU from the tap until the list settled, and "
                    "the memory the open list holds; %s\n",
                    sizeOf[0], sizeOf[1], rounds, qPrintable(marking()->instructions().source()),
                    qPrintable(serverCores));
        std::printf("%9s %9s %7s %6s %8s %8s %7s %6s %9s %9s %9s %9s %9s %6s %6s  %s\n", "frame@S", "frame@L", "ratio",
                    "1.2x", "Minstr@S", "Minstr@L", "ratio", "1.2x", "cpu@S", "cpu@L", "held@S kB", "held@L kB",
                    "reply kB", "held/", "1.5x", "list");
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (times[i][0].size() != size_t(rounds) || times[i][1].size() != size_t(rounds)) {
                std::printf("%s: the first frame showed it in %zu and %zu of %d rounds\n", all.at(i).road.name,
                            times[i][0].size(), times[i][1].size(), rounds);
                status = 1;
            }
            const auto total = [](const Phases &run) { return run.total(); };
            const double shortFrame = medianOf(times[i][0], total);
            const double longFrame = medianOf(times[i][1], total);
            const double ratio = shortFrame > 0 ? longFrame / shortFrame : 0;
            const auto instructions = [](const Phases &run) { return double(run.instructions); };
            const double shortInstr = medianOf(times[i][0], instructions);
            const double longInstr = medianOf(times[i][1], instructions);
            const double instrRatio = counted && shortInstr > 0 ? longInstr / shortInstr : 0;
            const auto settled = [](const Phases &run) { return run.settledCpu; };
            const auto held = [](const Phases &run) { return run.heldKb; };
            const double heldLong = medianOf(times[i][1], held);
            const double replyKb = replies[i][1].body.size() / 1024.0;
            const double heldRatio = replyKb > 0 ? heldLong / replyKb : 0;
            const auto millions = [counted](double value) {
                return counted ? QString::number(value / 1e6, 'f', 2) : QStringLiteral("--");
            };
            std::printf("%9.2f %9.2f %7.2f %6s %8s %8s %7s %6s %9.2f %9.2f %9.0f %9.0f %9.0f %6.2f %6s  %s\n",
                        shortFrame, longFrame, ratio, ratio <= 1.2 ? "met" : "MISSED", qPrintable(millions(shortInstr)),
                        qPrintable(millions(longInstr)),
                        counted ? qPrintable(QString::number(instrRatio, 'f', 3)) : "--",
                        !counted ? "--" : (instrRatio <= 1.2 ? "met" : "MISSED"), medianOf(times[i][0], settled),
                        medianOf(times[i][1], settled), medianOf(times[i][0], held), heldLong, replyKb, heldRatio,
                        heldRatio <= 1.5 ? "met" : "MISSED", all.at(i).road.name);
        }
        std::fflush(stdout);
    }
    return status;
}
