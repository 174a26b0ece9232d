#include "AppShellFixture.h"

#include "community/UserPageOpener.h"
#include "core/screens/FundPageOpener.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/TestSetup.h"

#include <QSignalSpy>

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

namespace {

// Sockets of this process connected to or from one of `ports`. Read without Qt, which keeps what it reads of a
// folder.
int connectionsOn(const QList<quint16> &ports) {
    DIR *fds = opendir("/proc/self/fd");
    if (!fds)
        return -1;
    int found = 0;
    while (const dirent *entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        sockaddr_in local{};
        socklen_t localSize = sizeof local;
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localSize) == 0 && local.sin_family == AF_INET &&
            getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) == 0 &&
            (ports.contains(ntohs(local.sin_port)) || ports.contains(ntohs(peer.sin_port))))
            ++found;
    }
    closedir(fds);
    return found;
}

// A screen that opens on top of a tab's root, as the app's own openers open it.
struct Screen {
    int tab;
    std::function<void(AppShellFixture &app)> open;
};

} // namespace

Q_DECLARE_METATYPE(Screen)

// Opening and closing a screen again and again leaves the app as it was: every widget goes with the screen, and the
// heap stays flat once what the first openings fill is warm (fonts, pictures, model tables, the threads of the
// pools that read replies and answer requests).
class tst_ScreenMemory : public QObject {
    Q_OBJECT

    static constexpr int WarmUpCycles = 100;
    static constexpr int Cycles = 200;
    // What a round of measured cycles may leave alive in all, 160 bytes a cycle: they leave ten kilobytes or so,
    // and nothing that grows with the cycles. A screen that kept anything of its own each time (a task, an observer,
    // a reply, a timer) would pass the bound.
    static constexpr qint64 MaxGrowthBytes = 32 * 1024;

    static constexpr int ClickWarmUp = 100;
    static constexpr int Clicks = 1000;
    // What a thousand clicks may leave alive in all, 256 bytes a click: clicks handed in through the offscreen
    // window leave 80 to 100 bytes each here, which the program under X11 does not; a click that kept a kilobyte, as
    // one did, goes past it.
    static constexpr qint64 MaxClicksGrowthBytes = 256 * 1024;

    AppShellFixture m_app;

    void cycle(const Screen &screen) {
        screen.open(m_app);
        m_app.settle();
        QCOMPARE_GT(m_app.stack(screen.tab)->viewControllers().size(), 1);
        m_app.stack(screen.tab)->popToRootViewController(false);
        m_app.settle();
        // The test server's own log of what it received is not the app's.
        m_app.server->clearRequests();
    }

    bool cycles(const Screen &screen, int count) {
        for (int i = 0; i < count; ++i) {
            cycle(screen);
            if (QTest::currentTestFailed())
                return false;
        }
        return true;
    }

    // The live heap with the connections between the app and the server closed: how many each side keeps open, each
    // with its buffers, depends on how the replies overlapped.
    qint64 heapAtRest() {
        HttpClient::shared()->clearConnections();
        // Asked of the HTTP thread after the clearing, so that is done when it answers.
        (void)HttpClient::shared()->isCached(QUrl());
        const QList<quint16> ports{m_app.server->apiPort(), m_app.server->webPort()};
        if (!waitUntil([&] { return connectionsOn(ports) == 0; }))
            QTest::qFail("the connections to the server stay open", __FILE__, __LINE__);
        // Without the allocator's per-thread caches, this is what is alive: it does not move with the machine's load.
        return heapInUse();
    }

private Q_SLOTS:
    void initTestCase() {
#ifdef ORBELUNE_SANITIZED_HEAP
        QSKIP(
            "the sanitizers' allocator keeps its own books, and a thousand openings under it outlast the test's time");
#endif
        if (!qgetenv("GLIBC_TUNABLES").contains("glibc.malloc.tcache_count=0"))
            QSKIP("needs the allocator without its per-thread caches: GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as "
                  "CTest runs it");
        m_app.launch();
    }
    void cleanupTestCase() {
        m_app.close();
    }

    void clicksLeaveNothingBehind_data() {
        QTest::addColumn<int>("tab");
        // The item of the tab that shows: a button that opens nothing.
        QTest::newRow("home") << 0;
        QTest::newRow("我的") << 4;
    }

    // Clicks as the window system hands them in, through the window to the button under the pointer, leave the heap
    // as it was: a click that kept anything, however small, would keep it a thousand times.
    void clicksLeaveNothingBehind() {
        QFETCH(int, tab);
        m_app.selectTab(tab);
        Button *button = m_app.shell()->tabBarItemButtonArr().at(tab);
        QWidget *window = m_app.window();
        const QPoint at = button->mapTo(window, button->rect().center());
        QCOMPARE(window->childAt(at), button);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        const auto click = [handle = window->windowHandle(), at](int times) {
            for (int i = 0; i < times; ++i) {
                QTest::mouseMove(handle, at);
                QTest::mousePress(handle, Qt::LeftButton, {}, at);
                QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
                // What the click posted runs before the next, as the event loop runs it between a user's clicks.
                QCoreApplication::processEvents();
            }
        };
        click(ClickWarmUp);
        m_app.settle();
        m_app.server->clearRequests();
        const qint64 before = heapAtRest();
        click(Clicks);
        m_app.settle();
        m_app.server->clearRequests();
        const qint64 grown = heapAtRest() - before;
        QCOMPARE(clicked.size(), ClickWarmUp + Clicks);
        QVERIFY2(grown <= MaxClicksGrowthBytes,
                 qPrintable(QStringLiteral("%1 bytes more alive after %2 clicks").arg(grown).arg(Clicks)));
    }

    void openingAndClosingLeavesNothingBehind_data() {
        QTest::addColumn<Screen>("screen");
        QTest::newRow("fund page") << Screen{
            0, [](AppShellFixture &app) { FundPageOpener::open(app.stack(0), "960004", "澄岚新兴动力股票", "0"); }};
        QTest::newRow("programme page") << Screen{
            0, [](AppShellFixture &app) {
                auto *page = createScreen("DepositionPlanViewController");
                page->setPassDic({{"programmeId", "1001"}, {"programmeName", "澄岚稳健增利组合"}});
                app.stack(0)->pushViewController(page, false);
            }};
        QTest::newRow("user page") << Screen{3, [](AppShellFixture &app) {
                                                 UserPageOpener::push(app.root<FullScreenViewController>(3),
                                                                      {{"user_id", "30001"}, {"nickname", "青屿慢投"}});
                                             }};
    }

    void openingAndClosingLeavesNothingBehind() {
        QFETCH(Screen, screen);
        m_app.selectTab(screen.tab);
        if (!cycles(screen, WarmUpCycles))
            return;
        const qsizetype widgets = liveWidgetCount();
        // What grows with the cycles grows in every round of them; a pool's thread started meanwhile, or work still
        // ending as the heap is read, shows in one round at most.
        QList<qint64> grown;
        qint64 heap = heapAtRest();
        for (int round = 0; round < 2 && (grown.isEmpty() || grown.last() > MaxGrowthBytes); ++round) {
            if (!cycles(screen, Cycles))
                return;
            QCOMPARE(liveWidgetCount(), widgets);
            const qint64 after = heapAtRest();
            grown.append(after - heap);
            heap = after;
        }
        QStringList rounds;
        for (const qint64 bytes : std::as_const(grown))
            rounds.append(QString::number(bytes));
        QVERIFY2(grown.last() <= MaxGrowthBytes,
                 qPrintable(
                     QStringLiteral("bytes more alive after each %1 cycles: %2").arg(Cycles).arg(rounds.join(u", "))));
    }
};

ORBELUNE_TEST_MAIN(tst_ScreenMemory)
#include "tst_screenmemory.moc"
