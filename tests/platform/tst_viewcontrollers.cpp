#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/TabBarController.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QLabel>
#include <QPointer>

#include <functional>

// Writes every life-cycle call into a shared log as "<name> <event>".
class Recorder : public ViewController {
    Q_OBJECT
public:
    Recorder(const QString &name, QStringList *log)
        : m_name(name)
        , m_log(log) {
        setTitle(name);
    }

    std::function<void()> onWillAppear;
    std::function<void()> onDidAppear;

protected:
    void viewDidLoad() override { m_log->append(m_name + " didLoad"); }
    void viewWillAppear(bool) override {
        m_log->append(m_name + " willAppear");
        if (onWillAppear)
            onWillAppear();
    }
    void viewDidAppear(bool) override {
        m_log->append(m_name + " didAppear");
        if (onDidAppear)
            onDidAppear();
    }
    void viewWillDisappear(bool) override { m_log->append(m_name + " willDisappear"); }
    void viewDidDisappear(bool) override { m_log->append(m_name + " didDisappear"); }

private:
    QString m_name;
    QStringList *m_log;
};

// Builds a label while loading, as screens build their views; optionally shows a spinner on its stack's view
// when it first appears, as a screen sending its first request does.
class Builder : public ViewController {
    Q_OBJECT
public:
    QLabel *label = nullptr;
    QPointer<ProgressHUD> hud;
    bool spinOnAppear = false;

protected:
    void viewDidLoad() override {
        label = new QLabel(QStringLiteral("built"), this);
        label->setGeometry(10, 10, width() - 20, 30);
        if (spinOnAppear)
            hud = new ProgressHUD(navigationController());
    }
    void viewWillAppear(bool) override {
        if (hud)
            hud->show(true);
    }
};

// Builds a view that, once shown, takes away the placeholder built after it, as a view that shows its content in
// the placeholder's stead does.
class Swapping : public ViewController {
    Q_OBJECT
public:
    QPointer<QWidget> swapper;
    QPointer<QLabel> placeholder;

protected:
    void viewDidLoad() override {
        swapper = new ShowWatch(this, [this] { delete placeholder; });
        placeholder = new QLabel(QStringLiteral("placeholder"), this);
    }

private:
    class ShowWatch : public QWidget {
    public:
        ShowWatch(QWidget *parent, std::function<void()> shown)
            : QWidget(parent)
            , m_shown(std::move(shown)) {}

    protected:
        void showEvent(QShowEvent *) override { m_shown(); }

    private:
        std::function<void()> m_shown;
    };
};

// A screen that is one list of rows filling it, filled as it loads.
class Lister : public ViewController, public TableViewDataSource {
    Q_OBJECT
public:
    TableView *table = nullptr;
    int numberOfRowsInSection(TableView *, int) override { return 30; }

protected:
    void viewDidLoad() override {
        table = new TableView(this);
        table->setDataSource(this);
        table->reloadData();
    }
    void resizeEvent(QResizeEvent *) override {
        if (table)
            table->setGeometry(rect());
    }
};

// Tabs whose screens are made when first selected, counting what it made.
class LazyTabs : public TabBarController {
public:
    QStringList *log = nullptr;
    int made = 0;

protected:
    ViewController *makeViewController(int index) override {
        ++made;
        return new NavigationController(new Recorder(QStringLiteral("T%1").arg(index), log));
    }
};

class tst_ViewControllers : public QObject {
    Q_OBJECT

    // The widget drawn at the centre of `host`, the spinner included though it lets touches through.
    static QWidget *topmostChildAtCentre(QWidget *host) {
        const auto children = host->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *widget = qobject_cast<QWidget *>(*it);
            if (widget && widget->isVisible() && widget->geometry().contains(host->rect().center()))
                return widget;
        }
        return nullptr;
    }

    // Shows `late` on the root screen first and loads it after, as a child screen shown before its turn to load.
    void loadWhileShown(ViewController *late) const {
        late->setParent(m_root);
        late->resize(200, 100);
        late->show();
        late->loadViewIfNeeded();
    }

private Q_SLOTS:
    void init() {
        Animation::setInstant(true);
        m_log.clear();
        m_window = std::make_unique<Window>();
        m_root = new Recorder("A", &m_log);
        m_nav = new NavigationController(m_root);
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
        m_log.clear();
    }

    void cleanup() { m_window.reset(); }

    void pushCoversAndPopUncovers() {
        auto *b = new Recorder("B", &m_log);
        m_nav->pushViewController(b, true);
        QCOMPARE(m_log, (QStringList{"A willDisappear", "B didLoad", "B willAppear", "A didDisappear", "B didAppear"}));
        QCOMPARE(m_nav->viewControllers(), (QList<ViewController *>{m_root, b}));
        QCOMPARE(m_nav->navigationBar()->title(), QStringLiteral("B"));
        QVERIFY(m_nav->navigationBar()->backButton()->isVisible());
        QCOMPARE(b->navigationController(), m_nav);

        m_log.clear();
        QPointer<ViewController> popped = m_nav->popViewController(true);
        QCOMPARE(m_log, (QStringList{"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
        QCOMPARE(m_nav->navigationBar()->title(), QStringLiteral("A"));
        QVERIFY(!m_nav->navigationBar()->backButton()->isVisible());
        WAIT_VERIFY(!popped);
        QVERIFY(!m_nav->popViewController(true));
    }

    void popToAnIndexSkipsTheScreensBetween() {
        auto *b = new Recorder("B", &m_log);
        auto *c = new Recorder("C", &m_log);
        m_nav->pushViewController(b, false);
        m_nav->pushViewController(c, false);
        m_log.clear();
        const auto removed = m_nav->popToViewController(m_root, true);
        QCOMPARE(removed, (QList<ViewController *>{b, c}));
        QCOMPARE(m_log, (QStringList{"C willDisappear", "A willAppear", "C didDisappear", "A didAppear"}));
        QCOMPARE(m_nav->viewControllers().size(), 1);
    }

    void replacingTheStackPushesTheNewTopAndDropsTheRest() {
        auto *b = new Recorder("B", &m_log);
        auto *c = new Recorder("C", &m_log);
        m_nav->pushViewController(b, false);
        m_nav->pushViewController(c, false);
        m_log.clear();
        QPointer<ViewController> gone(b);
        auto *d = new Recorder("D", &m_log);
        QCOMPARE(m_nav->setViewControllers({m_root, d}, true), (QList<ViewController *>{b, c}));
        QCOMPARE(m_log, (QStringList{"C willDisappear", "D didLoad", "D willAppear", "C didDisappear", "D didAppear"}));
        QCOMPARE(m_nav->viewControllers(), (QList<ViewController *>{m_root, d}));
        QCOMPARE(m_nav->navigationBar()->title(), QStringLiteral("D"));
        WAIT_VERIFY(!gone);

        // Dropping screens below the top one leaves the top on screen.
        m_log.clear();
        QCOMPARE(m_nav->setViewControllers({d}, true), (QList<ViewController *>{m_root}));
        QVERIFY(m_log.isEmpty());
        QVERIFY(!m_nav->navigationBar()->backButton()->isVisible());
    }

    void animatedPushEndsAppeared() {
        Animation::setInstant(false);
        auto *b = new Recorder("B", &m_log);
        m_nav->pushViewController(b, true);
        QCOMPARE(b->appearance(), ViewController::Appearance::Appearing);
        WAIT_COMPARE(b->appearance(), ViewController::Appearance::Appeared);
        QCOMPARE(b->pos(), QPoint(0, NavigationBar::Height));
        // A second push while one runs finishes the first at once.
        auto *c = new Recorder("C", &m_log);
        m_nav->pushViewController(c, true);
        m_nav->pushViewController(new Recorder("D", &m_log), true);
        QCOMPARE(c->appearance(), ViewController::Appearance::Disappearing);
        WAIT_COMPARE(m_nav->topViewController()->appearance(), ViewController::Appearance::Appeared);
        WAIT_COMPARE(c->appearance(), ViewController::Appearance::Disappeared);
    }

    void presentationCoversEverything() {
        auto *modal = new Recorder("M", &m_log);
        QPointer<NavigationController> sheet = new NavigationController(modal);
        bool presented = false;
        m_root->presentViewController(sheet, true, [&] { presented = true; });
        QVERIFY(presented);
        QCOMPARE(m_log, (QStringList{"A willDisappear", "M didLoad", "M willAppear", "A didDisappear", "M didAppear"}));
        QCOMPARE(m_root->presentedViewController(), sheet.data());
        QCOMPARE(modal->presentingViewController(), m_nav);
        QCOMPARE(sheet->geometry(), m_window->rect());

        m_log.clear();
        bool dismissed = false;
        modal->dismissViewController(true, [&] { dismissed = true; });
        QVERIFY(dismissed);
        QCOMPARE(m_log, (QStringList{"M willDisappear", "A willAppear", "M didDisappear", "A didAppear"}));
        QVERIFY(!m_root->presentedViewController());
        WAIT_VERIFY(!sheet);
    }

    void dismissingTakesEverythingPresentedAboveAlong() {
        QList<QPointer<ViewController>> sheets;
        for (const char *name : {"B", "C", "D", "E"}) {
            sheets.append(new Recorder(name, &m_log));
            m_root->presentViewController(sheets.last(), false);
        }
        m_log.clear();
        sheets.first()->dismissViewController(false);
        // What B presented goes with everything above it; only E was on screen, and none comes back on the way.
        QCOMPARE(m_log, (QStringList{"E willDisappear", "E didDisappear", "B willAppear", "B didAppear"}));
        QCOMPARE(sheets.first()->presentedViewController(), nullptr);
        WAIT_VERIFY(!sheets.at(1) && !sheets.at(2) && !sheets.at(3));
    }

    void presentingAsADismissalEndsPresentsOnThePresenter_data() {
        QTest::addColumn<bool>("asItWillAppear");
        QTest::newRow("as it has appeared") << false;
        // The sign-in of the personal tab, presented as the tab starts to show again.
        QTest::newRow("as it starts to appear") << true;
    }

    // A screen that presents again as it reappears, as a suggestion shown until it is answered does.
    void presentingAsADismissalEndsPresentsOnThePresenter() {
        QFETCH(bool, asItWillAppear);
        QPointer<ViewController> first = new Recorder("M", &m_log);
        m_root->presentViewController(first, false);
        QPointer<ViewController> second = new Recorder("N", &m_log);
        bool presentedAgain = false;
        (asItWillAppear ? m_root->onWillAppear : m_root->onDidAppear) = [&] {
            if (!presentedAgain) {
                presentedAgain = true;
                m_root->presentViewController(second, false);
            }
        };
        first->dismissViewController(false);
        QVERIFY(presentedAgain);
        WAIT_VERIFY(!first);
        QCOMPARE(m_root->presentedViewController(), second.data());
        QCOMPARE(second->presentingViewController(), m_nav);
        QVERIFY(second->isVisible());

        second->dismissViewController(false);
        WAIT_VERIFY(!second);
        QVERIFY(!m_root->presentedViewController());
    }

    void tabsSwitchTheirStacks() {
        QStringList log;
        auto *first = new Recorder("T0", &log);
        auto *second = new Recorder("T1", &log);
        auto *tabs = new TabBarController;
        tabs->setViewControllers({new NavigationController(first), new NavigationController(second)});
        m_window->setRootViewController(tabs);
        QCOMPARE(log, (QStringList{"T0 didLoad", "T0 willAppear", "T0 didAppear"}));
        log.clear();
        tabs->setSelectedIndex(1);
        QCOMPARE(log,
                 (QStringList{"T0 willDisappear", "T1 didLoad", "T1 willAppear", "T0 didDisappear", "T1 didAppear"}));
        QCOMPARE(second->tabBarController(), tabs);
        QVERIFY(second->isVisible());
        QVERIFY(!first->isVisible());
    }

    void tabsGivenNoScreenAreMadeAtTheirFirstSelection() {
        QStringList log;
        auto *tabs = new LazyTabs;
        tabs->log = &log;
        tabs->setViewControllers({new NavigationController(new Recorder("T0", &log)), nullptr});
        m_window->setRootViewController(tabs);
        QCOMPARE(tabs->viewControllers().at(1), nullptr);
        QCOMPARE(tabs->made, 0);
        log.clear();
        tabs->setSelectedIndex(1);
        QCOMPARE(tabs->made, 1);
        QCOMPARE(log,
                 (QStringList{"T0 willDisappear", "T1 didLoad", "T1 willAppear", "T0 didDisappear", "T1 didAppear"}));
        QVERIFY(tabs->viewControllers().at(1)->isVisible());
        QCOMPARE(tabs->viewControllers().at(1)->geometry(), tabs->rect());
        tabs->setSelectedIndex(0);
        tabs->setSelectedIndex(1);
        QCOMPARE(tabs->made, 1);
    }

    // The stack's owner resizes the stack as it changes, as the tab shell does for its bar: the pushed screen shows
    // at its final size, and its list lays its rows out once.
    void pushedScreenShowsAtItsFinalSizeAndLaysOutOnce() {
        connect(m_nav, &NavigationController::stackChanged, this, [this] {
            m_nav->resize(m_window->width(), m_window->height() - (m_nav->viewControllers().size() > 1 ? 0 : 49));
        });
        m_nav->resize(m_window->width(), m_window->height() - 49);
        auto *list = new Lister;
        const quint64 before = ScrollView::layoutPasses();
        m_nav->pushViewController(list, false);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ScrollView::layoutPasses(), before + 1);
        QCOMPARE(list->table->height(), m_window->height() - NavigationBar::Height);
        QCOMPARE(list->table->visibleCells().size(), 14);
    }

    void presentedScreenShowsWhatItBuiltWhileLoading() {
        auto *modal = new Builder;
        m_root->presentViewController(new NavigationController(modal), true);
        QVERIFY(modal->label->isVisible());
        QCOMPARE(modal->label->width(), Window::Width - 20);
    }

    void firstTabRootShowsWhatItBuiltWhileLoading() {
        Window window;
        auto *root = new Builder;
        auto *tabs = new TabBarController;
        tabs->setViewControllers({new NavigationController(root), new NavigationController(new Builder)});
        window.setRootViewController(tabs);
        window.makeKeyAndVisible();
        QVERIFY(root->label->isVisible());
        QCOMPARE(root->label->width(), Window::Width - 20);
    }

    void screenLoadedWhileVisibleShowsWhatItBuilt() {
        auto *late = new Builder;
        loadWhileShown(late);
        QVERIFY(late->label->isVisible());
    }

    // Showing what it built may change what the screen holds: a view shown takes a sibling away.
    void screenLoadedWhileVisibleShowsWhatItBuiltAsItChanges() {
        auto *late = new Swapping;
        loadWhileShown(late);
        QVERIFY(late->swapper->isVisible());
        QVERIFY(!late->placeholder);
    }

    void spinnerStaysAboveThePushedScreenThatShowedIt() {
        auto *screen = new Builder;
        screen->spinOnAppear = true;
        m_nav->pushViewController(screen, true);
        QVERIFY(screen->hud->isVisible());
        QCOMPARE(topmostChildAtCentre(m_nav), screen->hud.data());
        // A toast laid over the stack later stays clear of the spinner's box.
        Toast *toast = Toast::show(m_nav, QStringLiteral("加载失败"));
        QCOMPARE(topmostChildAtCentre(m_nav), screen->hud.data());
        QVERIFY(!toast->geometry().intersects(screen->hud->boxGeometry()));
        screen->hud->hide(true);
        m_nav->pushViewController(new Recorder("C", &m_log), false);
        QVERIFY(topmostChildAtCentre(m_nav) != screen->hud.data());
    }

    void screenItemsShowInTheBar() {
        auto *b = new Recorder("B", &m_log);
        auto *right = new QWidget;
        right->resize(30, 20);
        right->hide();
        b->navigationItem()->setRightItem(right);
        m_nav->pushViewController(b, false);
        // An item its screen hid stays hidden.
        QVERIFY(!right->isVisible());
        right->show();
        m_nav->pushViewController(new Recorder("C", &m_log), false);
        QVERIFY(!right->isVisible());
        m_nav->popViewController(false);
        QVERIFY(right->isVisible());
        QCOMPARE(m_nav->navigationBar()->rightWidget(), right);
    }

    // What the presenter presents as it reappears sits on the presenter, not on the screen going away, which would
    // take it out of every stack: when a back tap dismisses the same screen again during the dismissal's animation
    // (its second end must leave the new screen in place), and when the dismissal starts while the screen still
    // slides in.
    void presentingAsItReappearsStaysOnThePresenter_data() {
        QTest::addColumn<bool>("slidesIn");
        QTest::addColumn<int>("dismissals");
        QTest::newRow("dismissed twice") << false << 2;
        QTest::newRow("dismissed while sliding in") << true << 1;
    }

    void presentingAsItReappearsStaysOnThePresenter() {
        QFETCH(bool, slidesIn);
        QFETCH(int, dismissals);
        Animation::setInstant(false);
        QPointer<ViewController> first = new Recorder("M", &m_log);
        m_root->presentViewController(first, slidesIn);
        QPointer<ViewController> second = new Recorder("N", &m_log);
        bool presentedAgain = false;
        m_root->onDidAppear = [&] {
            if (!presentedAgain) {
                presentedAgain = true;
                m_root->presentViewController(second, false);
            }
        };
        for (int i = 0; i < dismissals; ++i)
            first->dismissViewController(true);
        WAIT_VERIFY(!first);
        QVERIFY(presentedAgain);
        QCOMPARE(m_root->presentedViewController(), second.data());
        QCOMPARE(second->presentingViewController(), m_nav);
    }

    // The bar adopts a screen's items while it shows them; they go with their screen, or every push would leave
    // buttons behind in the bar.
    void poppedScreenTakesItsBarItemsAlong() {
        auto *b = new Recorder("B", &m_log);
        QPointer<QWidget> left = new QWidget;
        QPointer<QWidget> title = new QWidget;
        b->navigationItem()->setLeftItem(left);
        b->navigationItem()->setTitleView(title);
        m_nav->pushViewController(b, false);
        QCOMPARE(left->parentWidget(), m_nav->navigationBar());
        QPointer<ViewController> popped = m_nav->popViewController(false);
        WAIT_VERIFY(!popped);
        QVERIFY(!left);
        QVERIFY(!title);
    }

    void registryCreatesByNameOrAPlaceholder() {
        ScreenRegistry registry;
        registry.registerScreen("KnownScreen", [] { return new ViewController; });
        ViewController *known = registry.create("KnownScreen");
        QVERIFY(!ScreenRegistry::isPlaceholder(known));
        QCOMPARE(ScreenRegistry::screenName(known), QStringLiteral("KnownScreen"));
        ViewController *unknown = registry.create("LaterScreen");
        QVERIFY(ScreenRegistry::isPlaceholder(unknown));
        QCOMPARE(ScreenRegistry::screenName(unknown), QStringLiteral("LaterScreen"));
        QCOMPARE(unknown->title(), QStringLiteral("LaterScreen"));
        delete known;
        delete unknown;
    }

private:
    QStringList m_log;
    std::unique_ptr<Window> m_window;
    Recorder *m_root = nullptr;
    NavigationController *m_nav = nullptr;
};

ORBELUNE_TEST_MAIN(tst_ViewControllers)
#include "tst_viewcontrollers.moc"
