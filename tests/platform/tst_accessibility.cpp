#include "platform/Accessibility.h"
#include "platform/ActionSheet.h"
#include "platform/AlertView.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/FocusLanding.h"
#include "platform/HyperlinkLabel.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/LinkedText.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TabChain.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVariantAnimation>

#include <functional>

namespace {

// One text of a row: its words, where it lies and how its line aligns them; a picture where `picture` is set.
struct Piece {
    QString text;
    QRect rect;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool picture = false;
    // A box that shows a value it does not take.
    bool box = false;
};

using Pieces = QList<Piece>;

// A text of a header, shown as a label, as a button's own words, or as a button without words over what it covers.
struct Shown {
    enum Kind { Text, Words, Cover };
    QString text;
    QRect rect;
    Kind kind = Text;
};

using Showns = QList<Shown>;

// A widget that counts the times it is asked, by name, whether it is a button Qt lays in a field.
class AskedByName : public QWidget {
public:
    using QWidget::QWidget;
    int asked = 0;
    void *qt_metacast(const char *className) override {
        if (qstrcmp(className, "QLineEditIconButton") == 0)
            ++asked;
        return QWidget::qt_metacast(className);
    }
};

QString nameOf(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Every widget a screen reader finds under `widget`.
QList<QWidget *> inTree(QWidget *widget) {
    QList<QWidget *> found;
    const std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *iface) {
        for (int i = 0; iface && i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (auto *w = child ? qobject_cast<QWidget *>(child->object()) : nullptr)
                found << w;
            visit(child);
        }
    };
    visit(QAccessible::queryAccessibleInterface(widget));
    return found;
}

// Tells of every widget that shows while it watches.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void(QWidget *)> told)
        : m_told(std::move(told)) {
        qApp->installEventFilter(this);
    }
    void stop() { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            m_told(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<void(QWidget *)> m_told;
};

// A screen of one button, or of a text box over a button, or of nothing but words.
class Screen : public ViewController {
public:
    enum class Holds { Button, TextBox, Words };

    Screen(const QString &title, Holds holds)
        : m_holds(holds) {
        setTitle(title);
    }

    QPointer<QWidget> first;

protected:
    void viewDidLoad() override {
        if (m_holds == Holds::TextBox) {
            auto *field = new QLineEdit(this);
            field->setPlaceholderText(QStringLiteral("购买金额"));
            field->setGeometry(20, 20, 200, 30);
            first = field;
        }
        if (m_holds != Holds::Words) {
            auto *button = new Button(QStringLiteral("确认"), this);
            button->setGeometry(20, 80, 200, 40);
            if (!first)
                first = button;
        }
        (new Label(QStringLiteral("说明文字"), this))->setGeometry(20, 140, 200, 20);
    }

private:
    Holds m_holds;
};

// A part of a screen whose tap puts the keyboard away, as a trade-password box does, and shows, where it holds one,
// a control that takes the focus but not the tap, as the box's cells.
class Pad : public QWidget {
public:
    Pad(QWidget *parent, bool holdsControl)
        : QWidget(parent) {
        setGeometry(20, 200, 300, 60);
        if (holdsControl) {
            control = new QWidget(this);
            control->setGeometry(rect());
            control->setFocusPolicy(Qt::StrongFocus);
            control->setAccessibleName(QStringLiteral("交易密码"));
            control->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    QPointer<QWidget> control;

protected:
    void mouseReleaseEvent(QMouseEvent *) override {
        if (auto *typing = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            typing->clearFocus();
    }
};

// A screen of a list of posts, its cells made anew at every load or, where `reused`, kept and given to other rows.
class PostsScreen : public ViewController, public TableViewDataSource {
public:
    PostsScreen(const QStringList &posts, bool reused)
        : posts(posts)
        , m_reuse(reused ? QStringLiteral("post") : QString()) {
        setTitle(QStringLiteral("动态"));
    }

    QStringList posts;
    TableView *table = nullptr;

    int numberOfSections(TableView *) override { return 1; }
    int numberOfRowsInSection(TableView *, int) override { return int(posts.size()); }
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override {
        TableViewCell *cell = m_reuse.isEmpty() ? nullptr : tableView->dequeueReusableCell(m_reuse);
        if (!cell)
            (new Label((cell = new TableViewCell(m_reuse))))->setGeometry(15, 10, 300, 24);
        cell->findChild<Label *>()->setText(posts.at(indexPath.row));
        return cell;
    }

protected:
    void viewDidLoad() override {
        table = new TableView(this);
        table->setGeometry(rect());
        table->setDataSource(this);
        table->reloadData();
    }

private:
    QString m_reuse;
};

// A text with links its control draws, as a post's text is, bound to one post after another as a reused row is; it
// keeps the addresses it was asked to open.
class PostText : public QWidget, public LinkedText {
    Q_OBJECT
public:
    struct Link {
        int start;
        int end;
        QString address;
    };

    explicit PostText(QWidget *parent)
        : QWidget(parent) {
        Accessibility::addLinkedText(&staticMetaObject);
        setFocusPolicy(Qt::TabFocus);
    }
    void bind(const QString &text, const QList<Link> &links) {
        m_text = text;
        m_links = links;
    }

    QStringList opened;

    QString linkedText() const override { return m_text; }
    int linkStart(int index) const override { return m_links.at(index).start; }
    int linkEnd(int index) const override { return m_links.at(index).end; }
    QString linkAddress(int index) const override { return m_links.at(index).address; }
    void openLink(const QString &address) override { opened << address; }
    int drawnItemCount() const override { return int(m_links.size()); }
    QRect drawnItemRect(int) const override { return rect(); }
    void activateDrawnItem(int index) override { opened << m_links.at(index).address; }

private:
    QString m_text;
    QList<Link> m_links;
};

} // namespace

Q_DECLARE_METATYPE(Pieces)
Q_DECLARE_METATYPE(Showns)

// What a screen reader hears of the window and its screens: the window a frame, each screen a panel named by the
// title a sighted user reads and announced by the focus landing in it, only what shows on top in the tree, and rows
// read as a person reads them, each caption with its value.
class tst_Accessibility : public QObject {
    Q_OBJECT

    // Shows `root` at the root of a navigation stack in the active window.
    NavigationController *show(ViewController *root) {
        auto *nav = new NavigationController(root);
        m_window->setRootViewController(nav);
        m_window->makeKeyAndVisible();
        return windowActive(m_window.get()) ? nav : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { Animation::setInstant(true); }

    // Each test in a window of its own: what one leaves presented covers nothing of the next.
    void init() { m_window = std::make_unique<Window>(); }
    void cleanup() {
        for (Prompt *prompt : Prompt::visiblePrompts())
            prompt->clickButtonAtIndex(0);
    }

    void rowsReadEachCaptionWithItsValue_data() {
        QTest::addColumn<Pieces>("pieces");
        QTest::addColumn<QString>("heard");
        const Qt::Alignment centre = Qt::AlignCenter;
        QTest::newRow("an account's header") << Pieces{{"总资产(元)", {15, 14, 80, 16}},
                                                       {"20,949.73", {15, 32, 345, 38}},
                                                       {"zev余额(元)", {15, 72, 80, 16}},
                                                       {"13,207.50", {90, 72, 270, 16}},
                                                       {"昨日收益(元)", {0, 108, 125, 16}, centre},
                                                       {"累计收益(元)", {125, 108, 125, 16}, centre},
                                                       {"待确认(元)", {250, 108, 125, 16}, centre},
                                                       {"+23.72", {0, 128, 125, 20}, centre},
                                                       {"+149.73", {125, 128, 125, 20}, centre},
                                                       {"+5,100.00", {250, 128, 125, 20}, centre}}
                                             << "总资产(元) 20,949.73, zev余额(元) 13,207.50, 昨日收益(元) +23.72, "
                                                "累计收益(元) +149.73, 待确认(元) +5,100.00";
        QTest::newRow("counts over their captions, one count twice")
            << Pieces{{"1", {0, 10, 125, 20}, centre},      {"4", {125, 10, 125, 20}, centre},
                      {"1", {250, 10, 125, 20}, centre},    {"动态", {0, 32, 125, 16}, centre},
                      {"关注", {125, 32, 125, 16}, centre}, {"粉丝", {250, 32, 125, 16}, centre}}
            << "1 动态, 4 关注, 1 粉丝";
        QTest::newRow("captions before their values, line by line") << Pieces{{"基金名称", {15, 46, 80, 20}},
                                                                              {"禾丰货币A", {95, 46, 250, 20}},
                                                                              {"交易数额", {15, 70, 80, 20}},
                                                                              {"10,668.00元", {95, 70, 150, 20}}}
                                                                    << "基金名称 禾丰货币A, 交易数额 10,668.00元";
        QTest::newRow("a line over a value that has its own caption under it")
            << Pieces{{"权益为主，追求长期回报", {15, 30, 250, 18}},
                      {"+2.34%", {15, 54, 110, 22}, centre},
                      {"近一月收益", {15, 78, 110, 16}, centre}}
            << "权益为主，追求长期回报, +2.34% 近一月收益";
        QTest::newRow("outside text isolated in its label")
            << Pieces{{QStringLiteral("购买\u2068岚山观澜\u2069的组合"), {15, 10, 300, 20}}} << "购买岚山观澜的组合";
        QTest::newRow("a value in a box it does not take")
            << Pieces{{"持有份额", {15, 10, 80, 24}}, {"1,000.00", {105, 10, 255, 24}, {}, false, true}}
            << "持有份额 1,000.00";
        QTest::newRow("a picture that says buy")
            << Pieces{{"买入", {15, 22, 30, 30}, {}, true}, {"澄岚新兴动力股票", {57, 24, 173, 24}}}
            << "买入 澄岚新兴动力股票";
    }

    void rowsReadEachCaptionWithItsValue() {
        QFETCH(Pieces, pieces);
        QFETCH(QString, heard);
        TableViewCell row;
        row.resize(375, 160);
        for (const Piece &piece : std::as_const(pieces)) {
            QWidget *widget = nullptr;
            if (piece.picture) {
                widget = new ImageView(&row);
                widget->setAccessibleName(piece.text);
            } else if (piece.box) {
                widget = new QLineEdit(piece.text, &row);
                widget->setEnabled(false);
            } else {
                auto *label = new Label(piece.text, &row);
                label->setAlignment(piece.alignment);
                widget = label;
            }
            widget->setGeometry(piece.rect);
        }
        QCOMPARE(nameOf(&row), heard);
    }

    void screensAreNamedByTheTitleTheyShow() {
        auto *first = new Screen(QStringLiteral("首页"), Screen::Holds::Button);
        NavigationController *nav = show(first);
        QVERIFY(nav);
        QCOMPARE(QAccessible::queryAccessibleInterface(m_window.get())->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->role(), QAccessible::Pane);
        QCOMPARE(nameOf(first), QString("首页"));

        // The bar's title names the screen, outside text in it read without its isolation marks.
        auto *second = new Screen(QString(), Screen::Holds::Words);
        second->navigationItem()->setTitle(QStringLiteral("购买\u2068岚山观澜\u2069的组合"));
        nav->pushViewController(second, false);
        QCOMPARE(nameOf(second), QString("购买岚山观澜的组合"));

        // A view in the title's place names it by what it says.
        auto *third = new Screen(QString(), Screen::Holds::Words);
        auto *titleView = new QWidget;
        (new Label(QStringLiteral("澄岚新兴动力股票"), titleView))->setGeometry(0, 0, 200, 20);
        (new Label(QStringLiteral("960004"), titleView))->setGeometry(0, 20, 200, 14);
        third->navigationItem()->setTitleView(titleView);
        nav->pushViewController(third, false);
        QCOMPARE(nameOf(third), QString("澄岚新兴动力股票 960004"));
        nav->popToRootViewController(false);
    }

    // Covered screens, hidden panels and panels parked outside their screen leave the tree until they show.
    void onlyWhatShowsOnTopIsInTheTree() {
        auto *first = new Screen(QStringLiteral("首页"), Screen::Holds::Button);
        NavigationController *nav = show(first);
        QVERIFY(nav);
        auto *panel = new QWidget(first);
        panel->setGeometry(0, 400, 375, 200);
        auto *key = new Button(QStringLiteral("1"), panel);
        panel->show();
        QVERIFY(inTree(m_window.get()).contains(key));
        panel->move(0, m_window->height());
        QVERIFY(!inTree(m_window.get()).contains(key));
        panel->move(0, 400);
        panel->hide();
        QVERIFY(!inTree(m_window.get()).contains(key));
        panel->show();

        auto *second = new Screen(QStringLiteral("交易列表"), Screen::Holds::Button);
        nav->pushViewController(second, false);
        const QList<QWidget *> covered = inTree(m_window.get());
        QVERIFY(covered.contains(second->first));
        QVERIFY(!covered.contains(first) && !covered.contains(key));
        nav->popViewController(false);
        QVERIFY(inTree(m_window.get()).contains(key));
    }

    void theFocusLandsOnTheFirstControlElseOnTheScreen_data() {
        QTest::addColumn<int>("holds");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a button first") << int(Screen::Holds::Button) << "确认";
        // A field to type in is where a trade screen's work starts.
        QTest::newRow("a text box first") << int(Screen::Holds::TextBox) << "购买金额";
        QTest::newRow("words only") << int(Screen::Holds::Words) << "买入记录";
    }

    void theFocusLandsOnTheFirstControlElseOnTheScreen() {
        QFETCH(int, holds);
        QFETCH(QString, heard);
        auto *root = new Screen(QStringLiteral("首页"), Screen::Holds::Button);
        NavigationController *nav = show(root);
        QVERIFY(nav);
        auto *pushed = new Screen(QStringLiteral("买入记录"), Screen::Holds(holds));
        nav->pushViewController(pushed, false);
        WAIT_COMPARE(QApplication::focusWidget(),
                     pushed->first ? pushed->first.data() : static_cast<QWidget *>(pushed));
        QCOMPARE(nameOf(QApplication::focusWidget()), heard);
        // Back on the root, the focus is where it was.
        nav->popViewController(false);
        WAIT_COMPARE(QApplication::focusWidget(), root->first.data());
    }

    // A screen whose content comes after it arrived: the focus that landed on the screen, or on a control of what
    // showed first, goes on to the content's first control once it is there, unless something moved it meanwhile.
    void theFocusGoesOnToContentThatComesLater_data() {
        QTest::addColumn<int>("holds");
        QTest::addColumn<bool>("movedMeanwhile");
        QTest::newRow("on the screen") << int(Screen::Holds::Words) << false;
        QTest::newRow("on a bar of actions below") << int(Screen::Holds::Button) << false;
        QTest::newRow("moved by the keyboard") << int(Screen::Holds::Button) << true;
    }

    void theFocusGoesOnToContentThatComesLater() {
        QFETCH(int, holds);
        QFETCH(bool, movedMeanwhile);
        NavigationController *nav = show(new Screen(QStringLiteral("首页"), Screen::Holds::Button));
        QVERIFY(nav);
        auto *page = new Screen(QStringLiteral("基金详情"), Screen::Holds(holds));
        nav->pushViewController(page, false);
        const QPointer<QWidget> landed = QApplication::focusWidget();
        QVERIFY(landed && (landed == page || landed == page->first));
        if (page->first)
            page->first->move(20, 500);
        QWidget *back = nav->navigationBar()->backButton();
        if (movedMeanwhile)
            back->setFocus(Qt::TabFocusReason);
        auto *row = new Button(QStringLiteral("近一年收益 +18.35%"), page);
        row->setGeometry(20, 60, 300, 40);
        row->show();
        FocusLanding::contentArrived(page);
        if (movedMeanwhile) {
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), back);
        } else {
            WAIT_COMPARE(QApplication::focusWidget(), row);
        }
    }

    // Content that comes while the screen still slides in is judged where the screen will lie: a field at the right
    // of its row, outside the window for the moment while the row below it shows, is where the focus goes once the
    // screen has arrived, whether it showed as the screen came or came with the content.
    void contentThatComesMidSlideIsJudgedWhereTheScreenWillLie_data() {
        QTest::addColumn<bool>("fieldFirst");
        QTest::newRow("the field landed on") << true;
        QTest::newRow("the field with the content") << false;
    }

    void contentThatComesMidSlideIsJudgedWhereTheScreenWillLie() {
        QFETCH(bool, fieldFirst);
        NavigationController *nav = show(new Screen(QStringLiteral("首页"), Screen::Holds::Button));
        QVERIFY(nav);
        auto *page = new Screen(QStringLiteral("卖出"), Screen::Holds::Words);
        page->loadViewIfNeeded();
        auto *field = new QLineEdit(page);
        field->setPlaceholderText(QStringLiteral("输入赎回份额"));
        field->setGeometry(200, 20, 160, 40);
        field->setVisible(fieldFirst);
        auto *row = new Button(QStringLiteral("预计12-21前到账"), page);
        row->setGeometry(0, 80, Window::Width, 40);
        row->setVisible(fieldFirst);
        Animation::setInstant(false);
        nav->pushViewController(page, true);
        Animation::setInstant(true);
        QCOMPARE(QApplication::focusWidget(), fieldFirst ? static_cast<QWidget *>(field) : page);
        auto *slide = nav->findChild<QVariantAnimation *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(slide);
        slide->pause();
        slide->setCurrentTime(slide->duration() / 10);
        field->show();
        row->show();
        QVERIFY(!TabChain::reaches(field) && TabChain::reaches(row));
        FocusLanding::contentArrived(page);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), fieldFirst ? static_cast<QWidget *>(field) : page);
        slide->resume();
        Animation::finish(slide);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Back from a screen it opened, the focus is on the opener again, though the opener's screen rebuilt it as it
    // showed again, as a list does its rows when it loads again.
    void theFocusReturnsToTheOpenerRebuiltOrNot() {
        auto *root = new Screen(QStringLiteral("实盘账户"), Screen::Holds::Words);
        NavigationController *nav = show(root);
        QVERIFY(nav);
        QPointer<Button> opener;
        const auto build = [root, &opener] {
            delete opener;
            opener = new Button(QStringLiteral("资产变动 ›"), root);
            opener->setGeometry(200, 200, 100, 30);
            opener->show();
        };
        build();
        (new Button(QStringLiteral("基金"), root))->setGeometry(20, 20, 100, 30);
        opener->setFocus(Qt::TabFocusReason);
        nav->pushViewController(new Screen(QStringLiteral("资产变动"), Screen::Holds::Button), false);
        nav->popViewController(false);
        WAIT_COMPARE(QApplication::focusWidget(), opener.data());
        nav->pushViewController(new Screen(QStringLiteral("资产变动"), Screen::Holds::Button), false);
        build();
        nav->popViewController(false);
        WAIT_COMPARE(QApplication::focusWidget(), opener.data());
        // A list that loads again shows another row in the opener's place and the opener's row further down.
        auto *below = new Button(QStringLiteral("交易记录 ›"), root);
        below->setGeometry(200, 240, 100, 30);
        below->show();
        nav->pushViewController(new Screen(QStringLiteral("资产变动"), Screen::Holds::Button), false);
        opener->setText(QStringLiteral("交易记录 ›"));
        below->setText(QStringLiteral("资产变动 ›"));
        nav->popViewController(false);
        WAIT_COMPARE(QApplication::focusWidget(), below);
    }

    void theFocusReturnsToTheOpenersRowAfterAReload_data() {
        QTest::addColumn<bool>("reused");
        QTest::newRow("cells made anew") << false;
        QTest::newRow("cells reused") << true;
    }

    // A row is found again by what it reads: back on a list that loaded while covered, a post come in above the one
    // that opened the screen on top, the focus is on that one's row, though on the way back it passed over the bar's
    // buttons of the screen that went.
    void theFocusReturnsToTheOpenersRowAfterAReload() {
        QFETCH(bool, reused);
        auto *root = new PostsScreen({QStringLiteral("青屿慢投 说说我的看法")}, reused);
        NavigationController *nav = show(root);
        QVERIFY(nav);
        QPointer<TableViewCell> opener = root->table->cellForRow({0, 0});
        opener->setFocus(Qt::TabFocusReason);
        // A page with a back of its own and a button beside, as a web page has.
        auto *page = new Screen(QStringLiteral("动态详情"), Screen::Holds::Button);
        auto *back = new Button(QStringLiteral("返回"));
        connect(back, &Button::clicked, nav, [nav] { nav->popViewController(false); });
        page->navigationItem()->setLeftItem(back);
        page->navigationItem()->setRightItem(new Button(QStringLiteral("举报")));
        nav->pushViewController(page, false);
        root->posts.prepend(QStringLiteral("禾丰定投派 刚刚买入"));
        root->table->reloadData();
        back->setFocus(Qt::TabFocusReason);
        back->click();
        WAIT_COMPARE(QApplication::focusWidget(), root->table->cellForRow({0, 1}));
    }

    // The focus is never nowhere in an active window: when the control that has it goes, or when another window
    // took the activation for a moment (as the web engine's view does) and gives it back, the screen on top takes it.
    void theFocusIsNeverNowhere() {
        auto *root = new Screen(QStringLiteral("动态"), Screen::Holds::Button);
        QVERIFY(show(root));
        WAIT_COMPARE(QApplication::focusWidget(), root->first.data());
        auto *gone = new Button(QStringLiteral("一条动态"), root);
        gone->setGeometry(20, 200, 200, 40);
        gone->show();
        gone->setFocus(Qt::TabFocusReason);
        delete gone;
        WAIT_COMPARE(QApplication::focusWidget(), root->first.data());

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(windowActive(&other));
        root->first->clearFocus();
        other.hide();
        m_window->activateWindow();
        QVERIFY(windowActive(m_window.get()));
        WAIT_COMPARE(QApplication::focusWidget(), root->first.data());
    }

    // Esc leaves a sign-in presented over a screen that is itself presented, and the focus comes back to the one
    // under it.
    void escLeavesAScreenPresentedOverAPresentedOne() {
        auto *root = new Screen(QStringLiteral("首页"), Screen::Holds::Button);
        QVERIFY(show(root));
        auto *editor = new Screen(QStringLiteral("发布观点"), Screen::Holds::Button);
        root->presentViewController(new NavigationController(editor), false);
        auto *signIn = new Screen(QStringLiteral("登录"), Screen::Holds::Button);
        QPointer<NavigationController> over = new NavigationController(signIn);
        editor->presentViewController(over, false);
        WAIT_COMPARE(QApplication::focusWidget(), signIn->first.data());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        WAIT_VERIFY(!over);
        WAIT_COMPARE(QApplication::focusWidget(), editor->first.data());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        WAIT_COMPARE(QApplication::focusWidget(), root->first.data());
    }

    // A tap always wins over the focus rules: a tap that puts the keyboard away leaves the focus on the control it
    // landed on, else on the screen, and never gives it back to the field it took it from.
    void aTapThatLetsTheFocusGoKeepsIt_data() {
        QTest::addColumn<bool>("onAControl");
        QTest::newRow("on a control") << true;
        QTest::newRow("on nothing") << false;
    }

    void aTapThatLetsTheFocusGoKeepsIt() {
        QFETCH(bool, onAControl);
        auto *screen = new Screen(QStringLiteral("转出"), Screen::Holds::TextBox);
        QVERIFY(show(screen));
        auto *pad = new Pad(screen, onAControl);
        pad->show();
        QTest::mouseClick(screen->first, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), "100");
        QCOMPARE(qobject_cast<QLineEdit *>(screen->first.data())->text(), QString("100"));
        for (int tap = 0; tap < 2; ++tap) {
            QTest::mouseClick(pad, Qt::LeftButton);
            WAIT_COMPARE(QApplication::focusWidget(),
                         onAControl ? pad->control.data() : static_cast<QWidget *>(screen));
        }
        // A key still finds its way from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen->first.data());
    }

    // A sheet presented from below lands, once it shows, on the control it names, else on its first control.
    void aPresentedSheetLandsWhereItSays_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("its phone field") << true;
        QTest::newRow("its first control") << false;
    }

    void aPresentedSheetLandsWhereItSays() {
        QFETCH(bool, named);
        auto *root = new Screen(QStringLiteral("我的"), Screen::Holds::Button);
        QVERIFY(show(root));
        auto *sheet = new Screen(QStringLiteral("登录"), Screen::Holds::Button);
        sheet->loadViewIfNeeded();
        auto *phone = new QLineEdit(sheet);
        phone->setPlaceholderText(QStringLiteral("请输入手机号码"));
        phone->setGeometry(20, 200, 300, 40);
        if (named)
            FocusLanding::setLanding(sheet, phone);
        auto *stack = new NavigationController(sheet);
        stack->setNavigationBarHidden(true);
        root->presentViewController(stack, true);
        WAIT_COMPARE(QApplication::focusWidget(), named ? static_cast<QWidget *>(phone) : sheet->first.data());
        // Its content coming in keeps it there.
        FocusLanding::contentArrived(sheet);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), named ? static_cast<QWidget *>(phone) : sheet->first.data());
    }

    // The first content that comes after a screen arrived decides where the focus goes; what later replies bring,
    // above it or not, moves it no more.
    void laterContentMovesTheFocusNoMore() {
        NavigationController *nav = show(new Screen(QStringLiteral("首页"), Screen::Holds::Button));
        QVERIFY(nav);
        auto *page = new Screen(QStringLiteral("基金详情"), Screen::Holds::Button);
        nav->pushViewController(page, false);
        WAIT_COMPARE(QApplication::focusWidget(), page->first.data());
        FocusLanding::contentArrived(page);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), page->first.data());
        auto *above = new Button(QStringLiteral("近一年收益 +18.35%"), page);
        above->setGeometry(20, 30, 300, 30);
        above->show();
        FocusLanding::contentArrived(page);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), page->first.data());
    }

    // A toast reads as a notification named by its text, in the tree while it shows: what AT-SPI says of it as it
    // shows (offscreen, Qt has no bridge to send that through; the reader's walk hears it).
    void aToastIsANotificationWhileItShows() {
        auto *screen = new Screen(QStringLiteral("基金详情"), Screen::Holds::Button);
        QVERIFY(show(screen));
        Toast *toast = Toast::show(screen, QStringLiteral("收藏成功"));
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(toast);
        QCOMPARE(heard->role(), QAccessible::Notification);
        QCOMPARE(heard->text(QAccessible::Name), QString("收藏成功"));
        QVERIFY(!heard->state().invisible);
        QVERIFY(inTree(m_window.get()).contains(toast));
    }

    // A prompt is an alert (a sheet of choices a dialog) named by what it asks, which a screen reader hears as it
    // shows; the keyboard lands on what it proposes, and goes back where it was as the prompt closes.
    void aPromptIsReadWithItsQuestion_data() {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("a question, the way on proposed over its cancel")
            << false << "提示"
            << "您还未实名认证,请先实名认证再购买"
            << "取消" << QStringList{"确认"} << "提示, 您还未实名认证,请先实名认证再购买"
            << "确认";
        QTest::newRow("a title alone") << false << "请选择银行"
                                       << ""
                                       << "" << QStringList{"确定"} << "请选择银行"
                                       << "确定";
        QTest::newRow("a cancel alone") << false << "提示"
                                        << "网络不给力,请稍后再试"
                                        << "知道了" << QStringList() << "提示, 网络不给力,请稍后再试"
                                        << "知道了";
        QTest::newRow("an outcome and why") << false << "分享失败"
                                            << "未安装客户端"
                                            << "取消" << QStringList() << "分享失败, 未安装客户端"
                                            << "取消";
        QTest::newRow("a sheet of choices")
            << true << ""
            << ""
            << "取消" << QStringList{"实盘购买", "模拟购买"} << "实盘购买, 模拟购买, 取消"
            << "实盘购买";
    }

    void aPromptIsReadWithItsQuestion() {
        QFETCH(bool, sheet);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, cancel);
        QFETCH(QStringList, others);
        QFETCH(QString, question);
        QFETCH(QString, proposal);
        auto *screen = new Screen(QStringLiteral("基金详情"), Screen::Holds::Button);
        QVERIFY(show(screen));
        WAIT_COMPARE(QApplication::focusWidget(), screen->first.data());

        // What a screen reader would be told of each thing as it shows, its role and name then (offscreen, Qt has no
        // bridge to tell it through; the reader's walk hears it).
        QStringList shown;
        ShowWatcher watcher([&shown](QWidget *widget) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            if (iface && iface->role() != QAccessible::Client)
                shown << QStringLiteral("%1 %2").arg(iface->role()).arg(iface->text(QAccessible::Name));
        });
        Prompt *prompt = sheet ? static_cast<Prompt *>(new ActionSheet(title, nullptr, cancel, others))
                               : new AlertView(title, message, nullptr, cancel, others);
        prompt->show();
        watcher.stop();

        const QAccessible::Role role = sheet ? QAccessible::Dialog : QAccessible::AlertMessage;
        QVERIFY2(shown.contains(QStringLiteral("%1 %2").arg(role).arg(question)), qPrintable(shown.join(u'\n')));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(m_window->overlays().last());
        QCOMPARE(read->role(), role);
        QCOMPARE(read->text(QAccessible::Name), question);
        QVERIFY(inTree(m_window.get()).contains(m_window->overlays().last()));
        WAIT_COMPARE(nameOf(QApplication::focusWidget()), proposal);
        prompt->clickButtonAtIndex(0);
        WAIT_COMPARE(QApplication::focusWidget(), screen->first.data());
    }

    // A screen shown inside another, as a page of a strip, keeps its bar's items hidden: no Tab stop lies under
    // the page's rows.
    void aPageShowsNoneOfItsBarsItems() {
        auto *root = new Screen(QStringLiteral("交易列表"), Screen::Holds::Words);
        QVERIFY(show(root));
        auto *page = new Screen(QStringLiteral("全部交易"), Screen::Holds::Words);
        auto *back = new Button(QStringLiteral("返回"), page);
        page->navigationItem()->setLeftItem(back);
        page->setParent(root);
        page->setGeometry(0, 40, 375, 500);
        page->loadViewIfNeeded();
        page->show();
        QVERIFY(!back->isVisible());
        QVERIFY(!TabChain::of(m_window.get()).contains(back));
    }

    void headersReadEachCaptionWithItsValue_data() {
        QTest::addColumn<Showns>("shown");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a caption over a figure that is a button")
            << Showns{{"当前市值(元)", {15, 14, 120, 16}}, {"1,843.20", {15, 34, 345, 38}, Shown::Words}}
            << QStringList{"当前市值(元) 1,843.20"};
        QTest::newRow("a button without words over captions and their figures")
            << Showns{{"", {0, 86, 250, 54}, Shown::Cover},
                      {"昨日收益(元)", {15, 94, 110, 16}},
                      {"累计收益(元)", {140, 94, 110, 16}},
                      {"+23.10", {15, 113, 110, 20}},
                      {"+30.87", {140, 113, 110, 20}}}
            << QStringList{"昨日收益(元) +23.10, 累计收益(元) +30.87"};
        QTest::newRow("captions over figures, each its own text")
            << Showns{{"持有金额(元)", {15, 103, 150, 16}},
                      {"待确认金额(元)", {203, 103, 150, 16}},
                      {"1,812.33", {15, 122, 150, 20}},
                      {"0.00", {203, 122, 150, 20}}}
            << QStringList{"持有金额(元) 1,812.33", "待确认金额(元) 0.00"};
        QTest::newRow("keys of a keypad, one over another")
            << Showns{{"9", {250, 0, 125, 50}, Shown::Words}, {"删除", {250, 50, 125, 50}, Shown::Words}}
            << QStringList{"9", "删除"};
    }

    // Outside a list's rows, as a header of figures lays them out: what a reader meets in the header, each caption
    // read with its value and nothing read twice.
    void headersReadEachCaptionWithItsValue() {
        QFETCH(Showns, shown);
        QFETCH(QStringList, heard);
        QWidget header;
        header.resize(375, 150);
        for (const Shown &piece : std::as_const(shown)) {
            QWidget *widget = piece.kind == Shown::Text ? static_cast<QWidget *>(new Label(piece.text, &header))
                                                        : new Button(piece.text, &header);
            widget->setGeometry(piece.rect);
        }
        header.show();
        QStringList names;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&header);
        for (int i = 0; i < iface->childCount(); ++i)
            names << iface->child(i)->text(QAccessible::Name);
        QCOMPARE(names, heard);
    }

    // The bar shows the title and items of the screen on top, and reads as part of it: a field the screen lays in
    // the bar, as a search box, is where the focus lands as it arrives, and inside the screen a reader names.
    void theBarReadsAsPartOfItsScreen() {
        auto *root = new Screen(QStringLiteral("首页"), Screen::Holds::Button);
        NavigationController *nav = show(root);
        QVERIFY(nav);
        auto *search = new Screen(QStringLiteral("搜索"), Screen::Holds::Words);
        auto *field = new QLineEdit;
        field->setPlaceholderText(QStringLiteral("搜索基金名称/代码/达人"));
        search->navigationItem()->setTitleView(field);
        nav->pushViewController(search, false);
        WAIT_COMPARE(QApplication::focusWidget(), field);
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(nav->navigationBar());
        QCOMPARE(bar->parent(), QAccessible::queryAccessibleInterface(search));
        QVERIFY(inTree(search).contains(nav->navigationBar()));
        QVERIFY(inTree(search).contains(field));
        QAccessibleInterface *stack = QAccessible::queryAccessibleInterface(nav);
        for (int i = 0; i < stack->childCount(); ++i)
            QVERIFY(stack->child(i) != bar);
        nav->popViewController(false);
        QCOMPARE(bar->parent(), QAccessible::queryAccessibleInterface(root));
    }

    // A picture or a text that says nothing, as an icon beside the words it stands for, is no part of what a reader
    // meets; a list without a name is its screen's; a screen shown in another is a section of it.
    void whatSaysNothingLeavesTheTree() {
        auto *screen = new Screen(QStringLiteral("基金"), Screen::Holds::Button);
        QVERIFY(show(screen));
        auto *icon = new ImageView(screen);
        icon->setGeometry(20, 200, 16, 16);
        auto *named = new ImageView(screen);
        named->setAccessibleName(QStringLiteral("买入"));
        named->setGeometry(60, 200, 16, 16);
        auto *empty = new Label(screen);
        empty->setGeometry(100, 200, 60, 16);
        auto *field = new QLineEdit(screen);
        field->setGeometry(20, 240, 200, 30);
        auto *fieldIcon = new Label(field);
        fieldIcon->setPixmap(QPixmap(16, 16));
        auto *list = new TableView(screen);
        list->setGeometry(0, 300, 375, 200);
        auto *page = new Screen(QString(), Screen::Holds::Words);
        page->setParent(screen);
        screen->addChildViewController(page);
        page->setGeometry(0, 520, 375, 40);
        page->setAccessibleName(QStringLiteral("全部交易"));
        for (QWidget *widget : screen->findChildren<QWidget *>())
            widget->show();
        const QList<QWidget *> tree = inTree(screen);
        QVERIFY(!tree.contains(icon) && !tree.contains(empty));
        QVERIFY(tree.contains(named) && tree.contains(list) && tree.contains(page));
        QVERIFY(QAccessible::queryAccessibleInterface(fieldIcon)->state().invisible);
        QCOMPARE(nameOf(list), QString("基金"));
        QCOMPARE(QAccessible::queryAccessibleInterface(page)->role(), QAccessible::Section);
        QCOMPARE(QAccessible::queryAccessibleInterface(screen)->role(), QAccessible::Pane);
    }

    // A screen reader's press lands the keyboard on the control it pressed, so back from the screen it opened the
    // focus comes back to it, though the keyboard was elsewhere.
    void aReadersPressIsWhereTheFocusComesBack() {
        auto *root = new Screen(QStringLiteral("基金"), Screen::Holds::Button);
        NavigationController *nav = show(root);
        QVERIFY(nav);
        auto *records = new Button(QStringLiteral("记录"), root);
        records->setGeometry(20, 300, 100, 30);
        records->show();
        connect(records, &Button::clicked, nav, [nav] {
            nav->pushViewController(new Screen(QStringLiteral("交易列表"), Screen::Holds::Button), false);
        });
        WAIT_COMPARE(QApplication::focusWidget(), root->first.data());
        QAccessible::queryAccessibleInterface(records)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(nav->viewControllers().size(), 2);
        nav->popViewController(false);
        WAIT_COMPARE(QApplication::focusWidget(), records);
    }

    void keysPressAsATapDoes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // The clear button Qt lays in a field with text is a stop of Tab just after the field, and a key presses it as a
    // tap does: the field empties and the typing goes on in it.
    void aFieldsClearButtonIsAStopAfterItsField_data() { keysPressAsATapDoes_data(); }

    void aFieldsClearButtonIsAStopAfterItsField() {
        QFETCH(int, key);
        auto *screen = new Screen(QStringLiteral("转出"), Screen::Holds::TextBox);
        QVERIFY(show(screen));
        auto *field = qobject_cast<QLineEdit *>(screen->first.data());
        field->setClearButtonEnabled(true);
        field->setText(QStringLiteral("100"));
        WAIT_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Tab);
        auto *clear = qobject_cast<QToolButton *>(QApplication::focusWidget());
        QVERIFY(clear && clear->parentWidget() == field);
        QCOMPARE(nameOf(clear), QString("清除"));
        QTest::keyClick(clear, Qt::Key(key));
        QCOMPARE(field->text(), QString());
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Every widget of every screen that opens passes the watch for the buttons Qt lays in fields as it polishes and
    // shows: one of another class is told apart by a cast, never by its class's name, which is compared with the name
    // of each class the widget's class derives from.
    void otherWidgetsAreNotAskedByNameWhetherTheyAreAFieldsButton() {
        auto *screen = new Screen(QStringLiteral("转出"), Screen::Holds::TextBox);
        QVERIFY(show(screen));
        auto *widget = new AskedByName(screen);
        widget->setGeometry(20, 300, 100, 30);
        widget->show();
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->asked, 0);
    }

    // The links of a text are stops of Tab, one after another, and a key opens the one the keyboard is on.
    void aTextsLinksAreReachedByTabAndOpenedByKeys_data() { keysPressAsATapDoes_data(); }

    void aTextsLinksAreReachedByTabAndOpenedByKeys() {
        QFETCH(int, key);
        auto *screen = new Screen(QStringLiteral("首页"), Screen::Holds::Button);
        QVERIFY(show(screen));
        auto *text = new HyperlinkLabel(screen);
        text->setGeometry(20, 200, 300, 40);
        text->setText(QStringLiteral("详见风险揭示书与服务协议"),
                      {{2, 5, QStringLiteral("risk")}, {8, 4, QStringLiteral("terms")}}, Qt::blue);
        text->show();
        QStringList opened;
        connect(text, &HyperlinkLabel::linkTapped, text, [&opened](const QString &address) { opened << address; });
        WAIT_COMPARE(QApplication::focusWidget(), screen->first.data());
        QTest::keyClick(screen->first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key(key));
        QTest::keyClick(text, Qt::Key_Tab);
        QTest::keyClick(text, Qt::Key(key));
        QCOMPARE(opened, (QStringList{"risk", "terms"}));
    }

    void aReadersPressOpensTheLinkItHeard_data() {
        QTest::addColumn<bool>("stillShown");
        QTest::newRow("the text bound to another post") << false;
        QTest::newRow("the link moved further on in its text") << true;
    }

    // A reader hears a link of a post and presses it; meanwhile the row was bound again. The press opens the link it
    // heard, never what took its place, and the link now in its place is an item of its own.
    void aReadersPressOpensTheLinkItHeard() {
        QFETCH(bool, stillShown);
        auto *screen = new Screen(QStringLiteral("动态"), Screen::Holds::Words);
        QVERIFY(show(screen));
        auto *text = new PostText(screen);
        text->setGeometry(15, 200, 345, 40);
        text->bind(QStringLiteral("刚刚买入了 $澄岚成长&价值混合$"), {{6, 17, QStringLiteral("fund:000001")}});
        text->show();
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(text)->child(0);
        QCOMPARE(heard->text(QAccessible::Name), QString("$澄岚成长&价值混合$"));
        if (stillShown)
            text->bind(QStringLiteral("卖出 $明湾现金宝货币A$ 买入 $澄岚成长&价值混合$"),
                       {{3, 13, QStringLiteral("fund:000198")}, {17, 28, QStringLiteral("fund:000001")}});
        else
            text->bind(QStringLiteral("卖出 $明湾现金宝货币A$"), {{3, 13, QStringLiteral("fund:000198")}});
        QCOMPARE(heard->text(QAccessible::Name), QString("$澄岚成长&价值混合$"));
        QVERIFY(heard->state().invisible);
        heard->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(text->opened, QStringList{"fund:000001"});
        QAccessibleInterface *now = QAccessible::queryAccessibleInterface(text)->child(0);
        QVERIFY(now != heard);
        QCOMPARE(now->text(QAccessible::Name), QString("$明湾现金宝货币A$"));
        now->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(text->opened, (QStringList{"fund:000001", "fund:000198"}));
    }

private:
    std::unique_ptr<Window> m_window;
};

ORBELUNE_TEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
