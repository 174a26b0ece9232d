#pragma once

// What the screen benches share: the app's own window with the in-process development server behind it, a tap on
// a launcher laid on a tab's root screen that opens a screen the way the app's own openers do, and the mark taken
// once the window's paint that first shows the pushed screen is done.
#include "app/AppScreens.h"
#include "bench/SpanInstructions.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/toolbox/Utils.h"
#include "core/web/PageBridge.h"
#include "devserver/app/DevServer.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/HttpClient.h"
#include "platform/NavigationController.h"
#include "platform/ScrollView.h"
#include "platform/Window.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/Settle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QWindow>

#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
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

// The first frame showing a screen: when its paint began and ended, and the CPU time, the instructions (-1 when
// not counted) and the content layouts of scroll views the app's own thread spent from the tap to that end.
struct Frame {
    Clock::time_point start;
    Clock::time_point end;
    double cpuMs;
    qint64 instructions;
    quint64 layouts;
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
        m_armedLayouts = ScrollView::layoutPasses();
        m_instructions.start();
    }
    const SpanInstructions &instructions() const { return m_instructions; }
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
            const Clock::time_point end = Clock::now();
            const double cpuMs = threadCpuMs() - m_armedCpuMs;
            m_frame = Frame{start, end, cpuMs, m_instructions.stop(), ScrollView::layoutPasses() - m_armedLayouts};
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
    quint64 m_armedLayouts = 0;
    SpanInstructions m_instructions;
    bool m_armed = false;
    bool m_paintedScreen = false;
};

MarkingApplication *marking() {
    return static_cast<MarkingApplication *>(QCoreApplication::instance());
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

// Where a tap's time goes, in ms: the opener (building the screen, loading it, the push), the turns of the event
// loop before the frame (queued work such as the cached replies), and the frame's paint; and how much of it the
// app's own thread ran, the rest going to other threads on the core, such as the development server answering,
// with the instructions it ran (-1 when not counted) and the times scroll views laid their content out.
struct Phases {
    double open = 0;
    double queued = 0;
    double paint = 0;
    double cpu = 0;
    qint64 instructions = -1;
    quint64 layouts = 0;
    // The app's own thread from the tap until the screen has settled (its replies handled, no spinner left), and
    // the memory in use then more than before the tap.
    double settledCpu = 0;
    double heldKb = 0;
    double total() const { return open + queued + paint; }
};

// Resident memory in use, in kB, once the heap has given back what it holds free.
double residentKb() {
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

class ScreenOpening {
public:
    // Launches the app's window, watched for its frames, and waits until it shows with nothing under way.
    ScreenOpening() {
        m_delegate.didFinishLaunchingWithOptions({});
        marking()->watch(window());
        if (!waitUntil([this] { return window()->windowHandle() && window()->windowHandle()->isExposed(); }) ||
            !settle())
            qFatal("the app's window did not settle");
    }

    // Taps through to the screen and back; empty when no frame showed it or the app did not settle around it.
    std::optional<Phases> open(const Road &road) {
        if (!select(road.tab))
            return std::nullopt;
        FullScreenViewController *root = rootOf(road.tab);
        auto *launcher = new QPushButton(root);
        launcher->setFlat(true);
        launcher->setGeometry(0, 0, 8, 8);
        launcher->show();
        QObject::connect(launcher, &QPushButton::clicked, root,
                         [road, root] { marking()->setScreen(road.open(root)); });
        if (!settle()) {
            delete launcher;
            return std::nullopt;
        }

        const double before = residentKb();
        const double cpuAtTap = threadCpuMs();
        const Clock::time_point tap = tapUntilFirstFrame(launcher);
        const auto frame = marking()->frame();
        delete launcher;

        const bool settled = settle();
        const double settledCpu = threadCpuMs() - cpuAtTap;
        const double heldKb = residentKb() - before;
        close(road.tab);
        if (!settle() || !settled || !frame)
            return std::nullopt;
        const auto ms = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        const Clock::time_point opened = marking()->opened();
        return Phases{ms(tap, opened),
                      ms(opened, frame->start),
                      ms(frame->start, frame->end),
                      frame->cpuMs,
                      frame->instructions,
                      frame->layouts,
                      settledCpu,
                      heldKb};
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
        // Without a frame the tap comes to nothing, which open() reports.
        (void)waitUntil([] { return marking()->frame().has_value(); });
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

    bool select(int tab) {
        if (shell()->selectedIndex() == tab)
            return true;
        shell()->setSelectedIndex(tab);
        return settle();
    }

    void close(int tab) {
        FullScreenViewController *root = rootOf(tab);
        if (root->presentedViewController())
            root->dismissViewController(false);
        stack(tab)->popToRootViewController(false);
    }

    AppDelegate m_delegate;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Keeps the development server's threads off the app's cores, so a bench times the app alone, as a server on
// another machine would leave it: they go to the machine's other cores, and run at idle priority besides. The
// server's threads are this process's threads named as its main thread is; Qt's own are named after what they do.
// Says where the server runs.
QString keepServerOffTheApp() {
    const auto name = [](const QString &task) {
        QFile comm(task + QStringLiteral("/comm"));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
    };
    cpu_set_t app;
    CPU_ZERO(&app);
    sched_getaffinity(0, sizeof(app), &app);
    cpu_set_t others;
    CPU_ZERO(&others);
    QStringList otherCores;
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    for (int core = 0; core < cores && core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &app)) {
            CPU_SET(core, &others);
            otherCores.append(QString::number(core));
        }
    }
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QByteArray mainName = name(QStringLiteral("/proc/self/task/") + self);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self || name(tasks.filePath(task)) != mainName)
            continue;
        if (!otherCores.isEmpty() && sched_setaffinity(task.toInt(), sizeof(others), &others) != 0)
            qWarning("server thread %s stays on the app's cores", qPrintable(task));
        const sched_param idle{0};
        if (sched_setscheduler(task.toInt(), SCHED_IDLE, &idle) != 0)
            qWarning("server thread %s keeps its priority", qPrintable(task));
    }
    return otherCores.isEmpty()
               ? QStringLiteral("the development server shares the app's cores at idle priority (pin the bench to "
                                "a core, such as with taskset -c 1, to keep it off them)")
               : QStringLiteral("the development server runs on cores %1, off the app's").arg(otherCores.join(u','));
}

// Before the application: offscreen, test-mode storage and the web page schemes.
void beforeApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    PageBridge::registerSchemes();
}

// The app as a bench drives it: its screens, fonts and instant animations, past its first run and version check,
// against the development server started here with the ready account signed in.
void startApp(DevServer &server) {
    Fonts::install();
    Animation::setInstant(true);
    registerAppScreens();
    UpdateCheck::setDone();
    Utils::setBool(true, QStringLiteral("everShow"));
    if (!server.start())
        qFatal("cannot start the development server");
    Config::setLaunchWorkModel(Config::Development);
    Config *config = Config::shareInstance();
    config->setWorkModel(Config::Development);
    config->setIsSSL(false);
    config->setHostName(QStringLiteral("127.0.0.1:%1").arg(server.apiPort()));
    config->setWebBasePath(QStringLiteral("http://127.0.0.1:%1").arg(server.webPort()));
    HttpClient::shared()->clearCache();
    signInSeeded(server, QStringLiteral("13800138000"));
}

} // namespace
