#include "platform/WebView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ForgedPage.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PageTap.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"
#include "tests/support/UnusedPorts.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <optional>

static void registerAppSchemes() {
    WebView::registerSchemes({QStringLiteral("hybridinteraction"), QStringLiteral("thirdpartcallback")});
}
Q_CONSTRUCTOR_FUNCTION(registerAppSchemes)

namespace {

// An engine whose pages load nothing: the test says what the engine reports of them.
class StandInEngine : public WebEngine {
public:
    class Page : public WebEngine::Page {
    public:
        Page(QWidget *parent, WebEngine::Client *client)
            : client(client)
            , m_widget(new QWidget(parent)) {}
        ~Page() override { delete m_widget; }
        QWidget *widget() const override { return m_widget; }
        void load(const QUrl &url) override {
            m_url = url;
            ++loads;
        }
        void reload() override { ++loads; }
        void stop() override { ++stops; }
        QUrl url() const override { return m_url; }
        qreal scrollY() const override { return 0; }
        void runJavaScript(const QString &, std::function<void(const QVariant &)> done) override { done({}); }

        WebEngine::Client *const client;
        int loads = 0;
        int stops = 0;

    private:
        QWidget *const m_widget;
        QUrl m_url;
    };

    void registerAppSchemes(const QStringList &) override {}
    WebEngine::Page *createPage(QWidget *parent, Client *client) override { return page = new Page(parent, client); }
    void clearStorage() override {}

    Page *page = nullptr;
};

// A view on the test's clock with the program's time-out, whose load of a page the stand-in engine has said started.
struct StartedLoad {
    StartedLoad() {
        WebView::setEngine(&engine);
        WebView::setLoadTimeout(WebView::LoadTimeout);
        view.loadRequest(address);
        view.show();
        said = engine.page ? engine.page->client : nullptr;
        if (said)
            said->loadingChanged(WebEngine::LoadStatus::Started, address, false, {});
    }
    ~StartedLoad() {
        WebView::setEngine(nullptr);
        WebView::setLoadTimeout(WaitTimeout);
    }

    StandInEngine engine;
    ManualClock clock;
    const QUrl address{QStringLiteral("http://127.0.0.1:1/page")};
    WebView view;
    QSignalSpy failed{&view, &WebView::didFailLoad};
    QSignalSpy finished{&view, &WebView::didFinishLoad};
    WebEngine::Client *said = nullptr;
};

} // namespace

// The engine-backed page view against the development server's pages.
class tst_WebView : public QObject {
    Q_OBJECT

    using Navigation = WebView::Navigation;

    QUrl page(const QString &path) const { return QUrl(m_server->webBasePath() + path); }

    std::unique_ptr<WebView> shownView(const QUrl &url) {
        auto view = std::make_unique<WebView>();
        view->resize(375, 603);
        view->setNavigationHandler([this](const WebView::Navigation &navigation) {
            m_navigations.append(navigation);
            return true;
        });
        QSignalSpy finished(view.get(), &WebView::didFinishLoad);
        QSignalSpy failed(view.get(), &WebView::didFailLoad);
        view->loadRequest(url);
        view->show();
        if (!waitUntil([&] { return !finished.isEmpty() || !failed.isEmpty(); }))
            QTest::qFail("page did not load", __FILE__, __LINE__);
        else if (!failed.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("page failed: ") + failed.first().first().toString()), __FILE__,
                         __LINE__);
        return view;
    }

    static bool engineLoaded() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
    }

    static void click(WebView *view, const QString &script) {
        view->evaluateJavaScript(script + QStringLiteral(".click()"), [](const QVariant &) {});
    }

private Q_SLOTS:
    void initTestCase() {
        m_server = std::make_unique<TestServer>();
        // On a busy machine a page, with the engine's first start, may take longer than the app's 10 s.
        WebView::setLoadTimeout(WaitTimeout);
    }
    void init() {
        m_server->clearRequests();
        m_navigations.clear();
    }

    void engineStartsWhenFirstShownAndLoadsWaitingRequest() {
        WebView view;
        view.loadRequest(page(QStringLiteral("/article/detail")));
        QVERIFY(!WebView::isEngineStarted());
        QVERIFY(!view.engineView());
        // The engine's libraries are not even loaded until a web view is shown.
        QVERIFY(!engineLoaded());
        QVERIFY(m_server->requestsFor(QStringLiteral("article/detail")).isEmpty());

        QSignalSpy finished(&view, &WebView::didFinishLoad);
        QSignalSpy failed(&view, &WebView::didFailLoad);
        QSignalSpy title(&view, &WebView::titleChanged);
        view.show();
        // Until its screen names it, a reader hears a web page wherever the engine puts the focus.
        QVERIFY(view.engineView());
        QCOMPARE(view.engineView()->accessibleName(), QStringLiteral("网页"));
        QVERIFY(waitUntil([&] { return !finished.isEmpty() || !failed.isEmpty(); }));
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        QVERIFY(WebView::isEngineStarted());
        QVERIFY(engineLoaded());
        QCOMPARE(m_server->requestsFor(QStringLiteral("article/detail")).size(), 1);
        WAIT_VERIFY(title.size() > 0 && title.last().first().toString() == QStringLiteral("投资笔记"));
        // Named, the engine's view and the one inside it that takes the focus for the page go by the name.
        view.setPageName(QStringLiteral("文章"));
        const QList<QWidget *> inner = view.engineView()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(!inner.isEmpty());
        for (QWidget *widget : QList<QWidget *>{view.engineView()} + inner)
            QCOMPARE(widget->accessibleName(), QStringLiteral("文章"));
        QVariant documentTitle;
        view.evaluateJavaScript(QStringLiteral("document.title"), [&](const QVariant &v) { documentTitle = v; });
        WAIT_COMPARE(documentTitle.toString(), QStringLiteral("投资笔记"));
    }

    void appSchemeGoesToHandlerAndNeverLoads() {
        auto view = shownView(page(QStringLiteral("/dynamic/index?feedId=50001")));
        QSignalSpy started(view.get(), &WebView::didStartLoad);
        QSignalSpy failed(view.get(), &WebView::didFailLoad);
        m_navigations.clear();
        click(view.get(), QStringLiteral("document.getElementById('favourite')"));
        WAIT_COMPARE(m_navigations.size(), 1);
        const Navigation call = m_navigations.first();
        QCOMPARE(call.url.scheme(), QStringLiteral("hybridinteraction"));
        QCOMPARE(call.url.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(call.page, page(QStringLiteral("/dynamic/index?feedId=50001")));
        QVERIFY(call.isMainFrame);
        QCOMPARE(call.initiator.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(call.initiator.port(), int(m_server->webPort()));

        // A second call right after is seen as well: the refused one left nothing pending.
        click(view.get(), QStringLiteral("document.querySelector('a[href*=\"goNewWebPage\"]')"));
        WAIT_COMPARE(m_navigations.size(), 2);
        QCOMPARE(started.size(), 0);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(view->url(), page(QStringLiteral("/dynamic/index?feedId=50001")));
    }

    void loadRightAfterARefusedCallStillFinishes() {
        // A feed call without its post, which the bridge refuses.
        m_server->script(
            QStringLiteral("calls/index"),
            {200,
             "<html><body><a id='badFeed' href='thirdPartCallBack://dyname?fuserId=2001'>bad</a></body></html>",
             "text/html; charset=utf-8",
             0,
             {}});
        auto view = shownView(page(QStringLiteral("/calls/index")));
        QSignalSpy finished(view.get(), &WebView::didFinishLoad);
        m_navigations.clear();
        click(view.get(), QStringLiteral("document.getElementById('badFeed')"));
        // The load starts once the call is refused: started before, it could be the one the call's navigation
        // cancels, and then nothing would finish.
        WAIT_VERIFY(std::any_of(m_navigations.cbegin(), m_navigations.cend(), [](const Navigation &navigation) {
            return navigation.url.scheme() == QStringLiteral("thirdpartcallback");
        }));
        view->evaluateJavaScript(QStringLiteral("location.href = '/article/detail'"), [](const QVariant &) {});
        QVERIFY(finished.wait(WaitTimeout));
        QCOMPARE(view->url().path(), QStringLiteral("/article/detail"));
    }

    void frameNavigationIsNotMainFrame() {
        scriptForgedPage(*m_server);
        auto view = shownView(QUrl(QStringLiteral("http://localhost:%1/forged/index").arg(m_server->webPort())));
        m_navigations.clear();
        click(view.get(), QStringLiteral("document.getElementById('frame').contentDocument.getElementById('tip')"));
        WAIT_COMPARE(m_navigations.size(), 1);
        QCOMPARE(m_navigations.first().url.scheme(), QStringLiteral("hybridinteraction"));
        QVERIFY(!m_navigations.first().isMainFrame);
    }

    void unreachableServerFails() {
        const quint16 port = UnusedPorts::take(1).constFirst();
        WebView view;
        QSignalSpy failed(&view, &WebView::didFailLoad);
        QSignalSpy finished(&view, &WebView::didFinishLoad);
        view.loadRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)));
        view.show();
        QVERIFY(failed.wait(WaitTimeout));
        QCOMPARE(finished.size(), 0);
    }

    void slowPageTimesOutAfterTenSecondsAndReloadAsksAgain() {
        // Only the first answer comes late, after the test has ended.
        auto late = std::make_shared<std::atomic<bool>>(true);
        m_server->page(QStringLiteral("slow"), [late](const DevServer::Request &) {
            return DevServer::Reply{200,
                                    "<p id='shown'>shown</p>",
                                    "text/html; charset=utf-8",
                                    late->exchange(false) ? WaitTimeout : 0,
                                    {}};
        });
        ManualClock clock;
        WebView::setLoadTimeout(WebView::LoadTimeout);
        const auto bound = qScopeGuard([] { WebView::setLoadTimeout(WaitTimeout); });
        WebView view;
        QSignalSpy failed(&view, &WebView::didFailLoad);
        QSignalSpy finished(&view, &WebView::didFinishLoad);
        view.loadRequest(page(QStringLiteral("/slow")));
        view.show();
        WAIT_COMPARE(m_server->requestsFor(QStringLiteral("slow")).size(), 1);
        clock.advance(WebView::LoadTimeout - 1);
        QCOMPARE(failed.size(), 0);
        clock.advance(1);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!view.isLoading());
        QCOMPARE(finished.size(), 0);
        // A script run on the page that never came leaves the engine an empty one; a reload still loads the address
        // asked for.
        bool answered = false;
        view.evaluateJavaScript(QStringLiteral("1"), [&answered](const QVariant &) { answered = true; });
        WAIT_VERIFY(answered);
        view.reload();
        QVERIFY(finished.wait(WaitTimeout));
        QCOMPARE(m_server->requestsFor(QStringLiteral("slow")).size(), 2);
    }

    // Until the load moves, the time-out counts from the ask: an engine that has not yet said the load started (its
    // first start may take long), or says so late, buys the page no time.
    void theTimeOutCountsFromTheAsk_data() {
        QTest::addColumn<int>("startSaidAfter");
        QTest::newRow("never said") << -1;
        QTest::newRow("said late") << WebView::LoadTimeout / 2;
    }
    void theTimeOutCountsFromTheAsk() {
        QFETCH(int, startSaidAfter);
        // An address of its own: its request stays unanswered past the test, and the engine keeps a later request for
        // the same address waiting behind it.
        m_server->page(QStringLiteral("unanswered"), [](const DevServer::Request &) {
            return DevServer::Reply{200, "<p>late</p>", "text/html; charset=utf-8", WaitTimeout, {}};
        });
        ManualClock clock;
        WebView::setLoadTimeout(WebView::LoadTimeout);
        const auto bound = qScopeGuard([] { WebView::setLoadTimeout(WaitTimeout); });
        WebView view;
        QSignalSpy started(&view, &WebView::didStartLoad);
        QSignalSpy failed(&view, &WebView::didFailLoad);
        view.loadRequest(page(QStringLiteral("/unanswered")));
        view.show();
        QVERIFY(view.isLoading());
        int waited = 0;
        if (startSaidAfter >= 0) {
            clock.advance(startSaidAfter);
            waited = startSaidAfter;
            WAIT_VERIFY(!started.isEmpty());
        }
        clock.advance(WebView::LoadTimeout - waited - 1);
        QCOMPARE(failed.size(), 0);
        QVERIFY(view.isLoading());
        clock.advance(1);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!view.isLoading());
    }

    // What the engine says of a load after its time-out gave it up changes nothing: the load was stopped, and a
    // success the engine then reports is what the stop left (on a busy machine, an empty document), not the page.
    // The retry's own success shows the page.
    void aLoadGivenUpStaysFailed_data() {
        using Status = WebEngine::LoadStatus;
        QTest::addColumn<QList<int>>("saidAfter");
        QTest::newRow("succeeded") << QList<int>{int(Status::Succeeded)};
        QTest::newRow("started again, then succeeded") << QList<int>{int(Status::Started), int(Status::Succeeded)};
        QTest::newRow("stopped") << QList<int>{int(Status::Stopped)};
        QTest::newRow("failed") << QList<int>{int(Status::Failed)};
    }
    void aLoadGivenUpStaysFailed() {
        QFETCH(QList<int>, saidAfter);
        StartedLoad load;
        QVERIFY(load.said);
        auto &[engine, clock, address, view, failed, finished, said] = load;
        clock.advance(WebView::LoadTimeout);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(engine.page->stops, 1);

        for (int status : std::as_const(saidAfter))
            said->loadingChanged(WebEngine::LoadStatus(status), address, false, {});
        QCOMPARE(failed.size(), 1);
        QCOMPARE(finished.size(), 0);
        QVERIFY(!view.isLoading());

        view.reload();
        QCOMPARE(engine.page->loads, 2);
        said->loadingChanged(WebEngine::LoadStatus::Started, address, false, {});
        said->loadingChanged(WebEngine::LoadStatus::Succeeded, address, false, {});
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 1);
    }

    // The time-out is of an idle load: one that keeps moving is waited for as long as it moves, one that stalls
    // fails once ten seconds after it last moved, and what moves after that does not bring it back. The engine's
    // 0 as a load begins is no move.
    void aLoadTimesOutOnlyOnceIdleForTenSeconds() {
        StartedLoad load;
        QVERIFY(load.said);
        auto &[engine, clock, address, view, failed, finished, said] = load;
        said->loadProgressed(0);
        const int step = WebView::LoadTimeout - 1000;
        for (int waited = step, percent = 10; waited <= 60000; waited += step, percent += 10) {
            clock.advance(step);
            said->loadProgressed(percent);
        }
        QCOMPARE(failed.size(), 0);
        QVERIFY(view.isLoading());

        clock.advance(WebView::LoadTimeout - 1);
        QCOMPARE(failed.size(), 0);
        clock.advance(1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(engine.page->stops, 1);
        QVERIFY(!view.isLoading());

        said->loadProgressed(95);
        QVERIFY(!view.isLoading());
        clock.advance(WebView::LoadTimeout);
        said->loadingChanged(WebEngine::LoadStatus::Succeeded, address, false, {});
        QCOMPARE(failed.size(), 1);
        QCOMPARE(finished.size(), 0);
        QVERIFY(!view.isLoading());
    }

    // The engine runs one load at a time, and says nothing of a load begun while a stopped one has yet to end: the
    // end of the load given up on that comes after the retry was asked for neither ends the retry nor leaves it
    // unsaid, as the retry goes to the engine again. Its own end is what shows.
    void aLateEndOfALoadGivenUpEndsNotItsRetry_data() {
        using Status = WebEngine::LoadStatus;
        QTest::addColumn<int>("lateEnd");
        QTest::newRow("succeeded") << int(Status::Succeeded);
        QTest::newRow("failed") << int(Status::Failed);
        QTest::newRow("stopped") << int(Status::Stopped);
    }
    void aLateEndOfALoadGivenUpEndsNotItsRetry() {
        QFETCH(int, lateEnd);
        StartedLoad load;
        QVERIFY(load.said);
        auto &[engine, clock, address, view, failed, finished, said] = load;
        clock.advance(WebView::LoadTimeout);
        QCOMPARE(failed.size(), 1);

        view.reload();
        QCOMPARE(engine.page->loads, 2);
        said->loadingChanged(WebEngine::LoadStatus(lateEnd), address, false, {});
        QCOMPARE(failed.size(), 1);
        QCOMPARE(finished.size(), 0);
        QVERIFY(view.isLoading());
        WAIT_COMPARE(load.engine.page->loads, 3);

        said->loadingChanged(WebEngine::LoadStatus::Started, address, false, {});
        said->loadingChanged(WebEngine::LoadStatus::Succeeded, address, false, {});
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!view.isLoading());
    }

    // A load given up on leaves where the focus was on the page shown before it: the page shown again gives the focus
    // back to that element, though the page given up on had come in part and held the focus meanwhile.
    void aLoadGivenUpOnKeepsWhereTheFocusWas() {
        m_server->page(QStringLiteral("marked"), [](const DevServer::Request &) {
            return DevServer::Reply{200,
                                    "<a id='first' href='#'>first</a> <a id='second' href='#'>second</a>"
                                    "<img src='/hanging'>",
                                    "text/html; charset=utf-8",
                                    0,
                                    {}};
        });
        // The picture of the second load alone comes after the test has ended.
        auto answers = std::make_shared<std::atomic<int>>(0);
        m_server->page(QStringLiteral("hanging"), [answers](const DevServer::Request &) {
            return DevServer::Reply{200, QByteArray(), "image/png", ++*answers == 2 ? WaitTimeout : 0, {}};
        });
        auto view = shownView(page(QStringLiteral("/marked")));
        QWidget *input = view->engineView()->focusProxy();
        QVERIFY(input);
        input->setFocus();
        const auto active = [&view] {
            QString id;
            bool answered = false;
            view->evaluateJavaScript(QStringLiteral("document.activeElement.id"), [&](const QVariant &value) {
                id = value.toString();
                answered = true;
            });
            return waitUntil([&answered] { return answered; }) ? id : QStringLiteral("(no answer)");
        };
        view->evaluateJavaScript(QStringLiteral("document.getElementById('second').focus()"), [](const QVariant &) {});
        WAIT_COMPARE(active(), QStringLiteral("second"));
        input->clearFocus();
        QCOMPARE(active(), QStringLiteral("second"));

        WebView::setLoadTimeout(1000);
        const auto bound = qScopeGuard([] { WebView::setLoadTimeout(WaitTimeout); });
        QSignalSpy failed(view.get(), &WebView::didFailLoad);
        QSignalSpy finished(view.get(), &WebView::didFinishLoad);
        view->reload();
        QVERIFY(failed.wait(WaitTimeout));
        // The page given up on, its picture still hanging, takes the focus and lets it go.
        input->setFocus();
        input->clearFocus();
        QCOMPARE(active(), QString());
        WebView::setLoadTimeout(WaitTimeout);
        view->reload();
        QVERIFY(finished.wait(WaitTimeout));
        WAIT_COMPARE(active(), QStringLiteral("second"));
    }

    void pullingAtTheTopAsksForRefresh() {
        auto view = shownView(page(QStringLiteral("/Recommend/index")));
        QSignalSpy refresh(view.get(), &WebView::refreshRequested);
        QWidget *input = view->engineView()->focusProxy();
        QVERIFY(input);
        const auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(100, 100), view->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(input, &event);
        };
        view->setPullToRefreshEnabled(false);
        for (int i = 0; i < 4; ++i)
            wheel(120);
        QCOMPARE(refresh.size(), 0);
        view->setPullToRefreshEnabled(true);
        for (int i = 0; i < 4; ++i)
            wheel(120);
        QCOMPARE(refresh.size(), 1);
        QTest::mousePress(input, Qt::LeftButton, {}, QPoint(100, 50));
        QTest::mouseRelease(input, Qt::LeftButton, {}, QPoint(100, 150));
        QCOMPARE(refresh.size(), 2);
    }

    // What pages stored belongs to the session: once the storage is cleared, neither a page still open nor a new
    // one on the same site reads it.
    void clearedStorageIsGoneForOpenAndNewPages() {
        const QUrl address = page(QStringLiteral("/article/detail"));
        auto open = shownView(address);
        QCOMPARE(evaluate(open.get(), "localStorage.setItem('owner', 'previous');"
                                      "sessionStorage.setItem('owner', 'previous');"
                                      "localStorage.getItem('owner') + sessionStorage.getItem('owner')"),
                 QVariant(QStringLiteral("previousprevious")));
        WebView::clearStorage();
        auto fresh = shownView(address);
        for (WebView *view : {open.get(), fresh.get()})
            QCOMPARE(evaluate(view, "[localStorage.getItem('owner'), sessionStorage.getItem('owner')].join('|')"),
                     QVariant(QStringLiteral("|")));
    }

private:
    static QVariant evaluate(WebView *view, const char *script) {
        return PageTap::evaluated(view, QString::fromUtf8(script));
    }

    std::unique_ptr<TestServer> m_server;
    QList<Navigation> m_navigations;
};

ORBELUNE_TEST_MAIN(tst_WebView)
#include "tst_webview.moc"
