// Tap to first frame of each main screen, in the app's own window with its replies coming from the HTTP cache.
// Each screen is opened by a tap on a small launcher laid on its tab's root screen, whose click opens the screen
// the way the app's own openers do; the mark at the other end is taken once the window's paint that first shows
// the pushed screen is done. Screens take turns round by round, and the medians are set against pushing an empty
// screen. Goals: one frame at 120 Hz (8.3 ms) and at most six times the empty push. The development server runs in
// this process; its threads run at idle priority, so on a shared core they take no time from the app's own, as a
// server on another machine would not.
#include "app/AppScreens.h"
#include "community/UserPageOpener.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/web/PageBridge.h"
#include "devserver/DevAccounts.h"
#include "devserver/DevServer.h"
#include "funds/detail/FundScreens.h"
#include "home/FundPageHandOver.h"
#include "home/funds/AllFundPagedViewController.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of the calling thread, in ms.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The first frame showing a screen: when its paint began and ended, and the CPU time the app's own thread spent
// from the tap to that end.
struct Frame {
    Clock::time_point start;
    Clock::time_point end;
    double cpuMs;
};

// Takes the frame mark: the end of the window's first update request that paints the watched screen.
class MarkingApplication : public QApplication {
public:
    using QApplication::QApplication;

    void watch(QWidget *window) { m_window = window; }
    // From the tap on, until the frame is marked.
    void arm() {
        m_screen = nullptr;
        m_frame.reset();
        m_armed = true;
        m_armedCpuMs = threadCpuMs();
    }
    // Called as the tap's opener returns the screen it opened.
    void setScreen(QWidget *screen) {
        m_screen = screen;
        m_opened = Clock::now();
    }
    Clock::time_point opened() const { return m_opened; }
    // The start and end of the first frame showing the screen.
    std::optional<Frame> frame() const { return m_frame; }

    bool notify(QObject *receiver, QEvent *event) override {
        if (!m_armed)
            return QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && m_screen && receiver->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(receiver);
            if (widget == m_screen || m_screen->isAncestorOf(widget))
                m_paintedScreen = true;
        }
        if (event->type() != QEvent::UpdateRequest || receiver != m_window)
            return QApplication::notify(receiver, event);
        m_paintedScreen = false;
        const Clock::time_point start = Clock::now();
        const bool handled = QApplication::notify(receiver, event);
        if (m_paintedScreen) {
            m_frame = Frame{start, Clock::now(), threadCpuMs() - m_armedCpuMs};
            m_armed = false;
        }
        return handled;
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_screen;
    Clock::time_point m_opened;
    std::optional<Frame> m_frame;
    double m_armedCpuMs = 0;
    bool m_armed = false;
    bool m_paintedScreen = false;
};

MarkingApplication *marking() {
    return static_cast<MarkingApplication *>(QCoreApplication::instance());
}

bool waitUntil(const std::function<bool()> &condition, int timeout) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// No reply under way and no spinner showing.
bool isIdle(QWidget *window) {
    const auto replies = HttpClient::shared()->manager()->findChildren<QNetworkReply *>();
    for (const QNetworkReply *reply : replies) {
        if (reply->isRunning())
            return false;
    }
    const auto spinners = window->findChildren<ProgressHUD *>();
    for (const ProgressHUD *hud : spinners) {
        if (hud->isShowing() && hud->isVisibleTo(window))
            return false;
    }
    return true;
}

void settle(QWidget *window) {
    for (int round = 0; round < 3; ++round) {
        waitUntil([window] { return isIdle(window); }, 20000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A main screen, the tab whose root opens it, and how the app's own opener opens it from that root.
struct Road {
    const char *name;
    int tab;
    std::function<ViewController *(FullScreenViewController *from)> open;
};

ViewController *pushed(FullScreenViewController *from, ViewController *screen) {
    from->navigationController()->pushViewController(screen, true);
    return screen;
}

QList<Road> roads() {
    const QString heldCode = QStringLiteral("960004");
    const QString heldName = QStringLiteral("澄岚新兴动力股票");
    return {
        {"empty push", 0, [](FullScreenViewController *from) { return pushed(from, new FullScreenViewController); }},
        {"fund page", 0,
         [=](FullScreenViewController *from) {
             FundPageHandOver::push(from->navigationController(), heldCode, heldName, QStringLiteral("0"));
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
             FullScreenViewController *input = createScreen(QStringLiteral("BuyFundInputViewController"));
             input->setPassDic({{QStringLiteral("code"), heldCode},
                                {QStringLiteral("name"), heldName},
                                {QStringLiteral("state"), QStringLiteral("real")},
                                {QStringLiteral("fund_money_type"), QStringLiteral("0")},
                                {QStringLiteral("step"), QStringLiteral("0")}});
             return pushed(from, input);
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

// Where a tap's time goes, in ms: the opener (building the screen, loading it, the push), the turns of the event
// loop before the frame (queued work such as the cached replies), and the frame's paint; and how much of it the
// app's own thread ran, the rest going to other threads on the core, such as the development server answering.
struct Phases {
    double open = 0;
    double queued = 0;
    double paint = 0;
    double cpu = 0;
    double total() const { return open + queued + paint; }
};

class ScreenOpening {
public:
    explicit ScreenOpening(AppDelegate &delegate)
        : m_delegate(delegate) {}

    // Taps through to the screen and back; empty when no frame showed it.
    std::optional<Phases> open(const Road &road) {
        select(road.tab);
        FullScreenViewController *root = rootOf(road.tab);
        auto *launcher = new QPushButton(root);
        launcher->setFlat(true);
        launcher->setGeometry(0, 0, 8, 8);
        launcher->show();
        QObject::connect(launcher, &QPushButton::clicked, root,
                         [road, root] { marking()->setScreen(road.open(root)); });
        settle(window());

        const Clock::time_point tap = tapUntilFirstFrame(launcher);
        const auto frame = marking()->frame();
        delete launcher;

        settle(window());
        close(road.tab);
        settle(window());
        if (!frame)
            return std::nullopt;
        const auto ms = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        const Clock::time_point opened = marking()->opened();
        return Phases{ms(tap, opened), ms(opened, frame->start), ms(frame->start, frame->end), frame->cpuMs};
    }

    Window *window() const { return m_delegate.window(); }

private:
    // Apart from the rest, so a profile can single out the time from the tap to the frame.
    [[gnu::noinline]] static Clock::time_point tapUntilFirstFrame(QPushButton *launcher) {
        marking()->arm();
        const Clock::time_point tap = Clock::now();
        const QPoint at = launcher->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, launcher->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(launcher, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, launcher->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(launcher, &release);
        waitUntil([] { return marking()->frame().has_value(); }, 5000);
        return tap;
    }

    ZOVTabBarViewController *shell() const {
        return qobject_cast<ZOVTabBarViewController *>(window()->rootViewController());
    }
    NavigationController *stack(int tab) const {
        return qobject_cast<NavigationController *>(shell()->viewControllers().at(tab));
    }
    FullScreenViewController *rootOf(int tab) const {
        return qobject_cast<FullScreenViewController *>(stack(tab)->viewControllers().constFirst());
    }

    void select(int tab) {
        if (shell()->selectedIndex() != tab) {
            shell()->setSelectedIndex(tab);
            settle(window());
        }
    }

    void close(int tab) {
        FullScreenViewController *root = rootOf(tab);
        if (root->presentedViewController())
            root->dismissViewController(false);
        stack(tab)->popToRootViewController(false);
    }

    AppDelegate &m_delegate;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The development server's threads are this process's threads named as its main thread is; Qt's own are named
// after what they do.
void idleServerThreads() {
    const auto name = [](const QString &task) {
        QFile comm(task + QStringLiteral("/comm"));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
    };
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QByteArray mainName = name(QStringLiteral("/proc/self/task/") + self);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self || name(tasks.filePath(task)) != mainName)
            continue;
        const sched_param idle{0};
        if (sched_setscheduler(task.toInt(), SCHED_IDLE, &idle) != 0)
            qWarning("thread %s keeps its priority", qPrintable(task));
    }
}

void signIn(DevWorld &world, const QString &phone) {
    DevAccounts accounts(world);
    const QJsonObject seeded = accounts.byPhone(phone)->user;
    User *user = User::shareInstance();
    user->clear();
    const QMetaObject &meta = User::staticMetaObject;
    for (const char *key : {"userId", "userAuthStr", "nick", "id_card", "bank_card", "bank_name", "risk_level"})
        meta.property(meta.indexOfProperty(key)).writeOnGadget(user, seeded.value(QLatin1String(key)).toString());
    MobileSession::shareInstance()->setIsLogin(true);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    PageBridge::registerSchemes();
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

    Fonts::install();
    Animation::setInstant(true);
    registerAppScreens();
    UpdateCheck::setDone();
    Utils::setBool(true, QStringLiteral("everShow"));

    DevServer server;
    if (!server.start())
        qFatal("cannot start the development server");
    Config::setLaunchWorkModel(Config::Development);
    Config *config = Config::shareInstance();
    config->setWorkModel(Config::Development);
    config->setIsSSL(false);
    config->setHostName(QStringLiteral("127.0.0.1:%1").arg(server.apiPort()));
    config->setWebBasePath(QStringLiteral("http://127.0.0.1:%1").arg(server.webPort()));
    HttpClient::shared()->clearCache();
    signIn(server.world(), QStringLiteral("13800138000"));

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
        AppDelegate delegate;
        delegate.didFinishLaunchingWithOptions({});
        app.watch(delegate.window());
        ScreenOpening opening(delegate);
        waitUntil([&] { return delegate.window()->windowHandle() && delegate.window()->windowHandle()->isExposed(); },
                  5000);
        settle(delegate.window());

        // Twice each first: the cache fills, and what a screen builds once per process is built.
        for (int warm = 0; warm < 2; ++warm) {
            for (const Road &road : all)
                opening.open(road);
        }
        idleServerThreads();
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
        const bool parity = !parser.isSet(onlyOption) && !times[0].empty();
        const double empty = parity ? medianOf(times[0], total) : 0;
        std::printf("tap to first frame, medians of %d interleaved rounds (goals: <= 8.3 ms, <= 6x the empty push);\n"
                    "the opener, the queued work before the frame, the frame's paint and the CPU time of the app's\n"
                    "own thread, each a median of its own\n",
                    rounds);
        std::printf("%9s %8s %7s %7s %8s %8s %8s %8s  %s\n", "tap->frame", "x empty", "8.3ms", "6x", "opener", "queued",
                    "paint", "app cpu", "screen");
        for (qsizetype i = 0; i < all.size(); ++i) {
            const std::vector<Phases> &runs = times[i];
            if (runs.size() != size_t(rounds)) {
                std::printf("%s: the first frame showed it in %zu of %d rounds\n", all.at(i).name, runs.size(), rounds);
                status = 1;
                if (runs.empty())
                    continue;
            }
            const double ms = medianOf(runs, total);
            const double ratio = parity ? ms / empty : 0;
            std::printf("%9.2f %8s %7s %7s %8.2f %8.2f %8.2f %8.2f  %s\n", ms,
                        parity ? qPrintable(QString::number(ratio, 'f', 2)) : "--", ms <= 8.3 ? "met" : "MISSED",
                        !parity ? "--" : (ratio <= 6 ? "met" : "MISSED"),
                        medianOf(runs, [](const Phases &run) { return run.open; }),
                        medianOf(runs, [](const Phases &run) { return run.queued; }),
                        medianOf(runs, [](const Phases &run) { return run.paint; }),
                        medianOf(runs, [](const Phases &run) { return run.cpu; }), all.at(i).name);
        }
        std::fflush(stdout);
    }
    return status;
}
