// orbelune_soak: the app's real window against the development server in-process, offscreen, driven by a seeded
// stream of random events while the server misbehaves. Fails on a crash, an assertion, a sanitizer report, a Qt
// warning about a deleted or dangling object, a spinner on show for more than 35 seconds, a screen stack deeper
// than 50, or resident memory growing steadily once warm.

#include "SoakChaos.h"
#include "SoakLog.h"
#include "SoakMonkey.h"

#include "app/AppScreens.h"
#include "core/app/AppDelegate.h"
#include "core/web/PageBridge.h"
#include "devserver/world/DevAccounts.h"
#include "platform/Fonts.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/TestServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

namespace {

constexpr int MaxStackDepth = 50;
constexpr qint64 MaxSpinnerMs = 35000;
constexpr int ChaosEvery = 300;
constexpr int MemoryEvery = 10000;

// Kilobytes of a "/proc/self/status" line such as "VmRSS:".
qint64 statusKilobytes(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Spinners on show, each with the moment it was first seen so.
class SpinnerWatch {
public:
    void check(Window *window, const QElapsedTimer &clock) {
        QList<Seen> still;
        for (ProgressHUD *spinner : window->findChildren<ProgressHUD *>()) {
            if (!spinner->isVisible())
                continue;
            qint64 since = clock.elapsed();
            for (const Seen &seen : std::as_const(m_seen)) {
                if (seen.spinner == spinner)
                    since = seen.since;
            }
            if (clock.elapsed() - since > MaxSpinnerMs)
                SoakLog::fail(QStringLiteral("a spinner on %1 has been on show for more than 35 seconds")
                                  .arg(QString::fromLatin1(spinner->parentWidget()->metaObject()->className())));
            still.append({spinner, since});
        }
        m_seen = still;
    }

private:
    struct Seen {
        QPointer<ProgressHUD> spinner;
        qint64 since;
    };
    QList<Seen> m_seen;
};

// Fails when the last four samples each grew by more than 2 %.
void checkMemory(QList<qint64> &samples, qint64 kilobytes) {
    samples.append(kilobytes);
    // Beside it what is alive, which tells leaked objects from memory the allocator merely keeps.
    const struct mallinfo2 heap = mallinfo2();
    std::printf("soak: resident %lld kB, heap in use %lld kB, widgets %lld\n", static_cast<long long>(kilobytes),
                static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024),
                static_cast<long long>(QApplication::allWidgets().size()));
    std::fflush(stdout);
    if (samples.size() < 4)
        return;
    for (qsizetype i = samples.size() - 3; i < samples.size(); ++i) {
        if (samples.at(i) * 100 <= samples.at(i - 1) * 102)
            return;
    }
    SoakLog::fail(QStringLiteral("resident memory grows steadily"));
}

} // namespace

int main(int argc, char **argv) {
    // A home of the run's own: a soak of another build running at the same time must not empty or write its
    // store, settings and caches.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toUtf8());
    PageBridge::registerSchemes();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orbelune"));
    QApplication::setApplicationName(QStringLiteral("orbelune_soak"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("The random seed."),
                                        QStringLiteral("seed"), QStringLiteral("1"));
    const QCommandLineOption eventsOption(QStringLiteral("events"), QStringLiteral("How many events."),
                                          QStringLiteral("count"), QStringLiteral("5000"));
    parser.addOptions({seedOption, eventsOption});
    parser.process(app);
    const quint32 seed = parser.value(seedOption).toUInt();
    const int events = parser.value(eventsOption).toInt();

    SoakLog::install(seed);
    Fonts::install();
    TestServer server;
    registerAppScreens();
    AppDelegate delegate;
    delegate.didFinishLaunchingWithOptions({});
    Window *window = delegate.window();

    QRandomGenerator random(seed);
    SoakChaos chaos(server, random);
    // The ready account as its stored session brings it back, with the credential the server issued.
    QVariantMap account = DevAccounts().byUserId(QStringLiteral("20001"))->user.toVariantMap();
    account.insert(QStringLiteral("userAuthStr"), seededSession(server, QStringLiteral("20001")).auth);
    SoakMonkey monkey(window, random, account);
    SpinnerWatch spinners;
    QList<qint64> memory;
    QElapsedTimer clock;
    clock.start();

    // Each event is a timer's, so that events go on inside nested event loops (a dialog's) as a user's would.
    int event = 0;
    QTimer ticker;
    ticker.setSingleShot(true);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (event == events) {
            QCoreApplication::exit(0);
            return;
        }
        ++event;
        // Armed before the event, which may open a nested loop that only returns when a later event closes it.
        ticker.start(random.bounded(2, 20));
        if (event % ChaosEvery == 0)
            SoakLog::record(chaos.shuffle());
        SoakLog::rearm();
        monkey.step();
        spinners.check(window, clock);
        if (monkey.stackDepth() > MaxStackDepth)
            SoakLog::fail(QStringLiteral("the screen stack is deeper than %1").arg(MaxStackDepth));
        // The first ten thousand events warm the caches up.
        if (event % MemoryEvery == 0 && event > MemoryEvery)
            checkMemory(memory, statusKilobytes("VmRSS:"));
    });
    ticker.start(0);
    app.exec();

    std::printf("soak: %d events, seed %u, %.1f s, peak resident %lld kB\n", events, seed, clock.elapsed() / 1000.0,
                static_cast<long long>(statusKilobytes("VmHWM:")));
    return 0;
}
