/*
 * Keeps five navigation stacks and a custom tab bar in step. A click runs through btnAction() to
 * setSelectedIndex(), which fills the tab's stack if needed, lets the base class switch and then
 * updates the bar. Pushes and pops arrive through stackChanged and followStacks(). isAtRoot()
 * decides both whether the bar shows and how tall a tab's screen is, so the two agree. The bar is
 * made in viewDidLoad(), and code that can run earlier checks for null.
 */
#include "core/app/ZOVTabBarViewController.h"

#include "core/app/TabItemView.h"
#include "core/net/ChangeNotice.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/TabStrip.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

// The position in this list is the tab index. Titles and both icon lists in viewDidLoad() must
// have the same order and length.
const QStringList ZOVTabBarViewController::RootScreens = {
    QStringLiteral("Index3ViewController"), QStringLiteral("OptionsViewController"),
    QStringLiteral("WebViewController"), QStringLiteral("HotPointViewController"),
    QStringLiteral("PersonalInfoCenterViewController")};

namespace {

// Turns null when the shell is destroyed, so the next shareInstance() builds a new one.
QPointer<ZOVTabBarViewController> instance;

const QStringList Titles = {QStringLiteral("首页"), QStringLiteral("自选"), QStringLiteral("买什么"),
                            QStringLiteral("动态"), QStringLiteral("我的")};

// The bar's face: a light fill with hairlines along its top and bottom edges; a screen reader reads it as the list of
// its five tabs.
class TabBarBackground : public TabStrip {
public:
    using TabStrip::TabStrip;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), Utils::getHexColor(QStringLiteral("f9f9f9")));
        painter.setPen(QPen(Utils::getHexColor(QStringLiteral("dedede")), 0.5));
        // The 0.5 wide pen is centred on its line, so an offset of 0.25 keeps the whole stroke,
        // from 0 to 0.5, inside the widget.
        painter.drawLine(QPointF(0, 0.25), QPointF(width(), 0.25));
        painter.drawLine(QPointF(0, height() - 0.25), QPointF(width(), height() - 0.25));
    }
};

} // namespace

ZOVTabBarViewController *ZOVTabBarViewController::shareInstance() {
    // The constructor stores the new object in `instance`, so the result of `new` needs no
    // assignment.
    if (!instance)
        new ZOVTabBarViewController;
    return instance;
}

ZOVTabBarViewController::ZOVTabBarViewController(QWidget *parent)
    : TabBarController(parent) {
    // A shell constructed directly becomes the shared one too, unless there already is one.
    if (!instance)
        instance = this;
    // A tab's stack and its root screen are built when the tab is first selected.
    setViewControllers(QList<ViewController *>(RootScreens.size(), nullptr));
}

// Each tab gets the same empty stack, so the index is not needed; buildRoot() adds the root
// screen.
ViewController *ZOVTabBarViewController::makeViewController(int) {
    auto *stack = new NavigationController(nullptr);
    // After the screens' own appearance calls, so the rule has the last word.
    connect(stack, &NavigationController::stackChanged, this, &ZOVTabBarViewController::followStacks);
    return stack;
}

// A stack that is not made yet or is empty counts as being at its root. So does an index out of
// range, as value() then gives null.
bool ZOVTabBarViewController::isAtRoot(int index) const {
    auto *stack = qobject_cast<NavigationController *>(viewControllers().value(index));
    return !stack || stack->viewControllers().size() <= 1;
}

// In a shell 800 high, a root screen is 751 high and ends above the bar; with a pushed screen the
// tab takes all 800.
QRect ZOVTabBarViewController::viewControllerFrame(int index) const {
    return isAtRoot(index) ? rect().adjusted(0, 0, 0, -BarHeight) : rect();
}

// The layout comes before the check for the bar, because the tabs' frames depend on their stacks
// even while there is no bar.
void ZOVTabBarViewController::followStacks() {
    layoutViewControllers();
    if (!m_tabBar)
        return;
    if (isAtRoot(selectedIndex()))
        showMyBottomBar();
    else
        hidesMyBottomBar();
}

void ZOVTabBarViewController::buildRoot(int index) {
    auto *stack = qobject_cast<NavigationController *>(viewControllerMade(index));
    // A stack that already has screens is left alone, so selecting a tab again keeps what was
    // pushed on it.
    if (!stack || !stack->viewControllers().isEmpty())
        return;
    ViewController *root = ScreenRegistry::shared()->create(RootScreens.at(index));
    // The tab's title is only a fallback for a root screen that has set none itself.
    if (root->title().isEmpty())
        root->setTitle(Titles.at(index));
    stack->pushViewController(root, false);
}

ZOVTabBarViewController::~ZOVTabBarViewController() = default;

void ZOVTabBarViewController::viewDidLoad() {
    TabBarController::viewDidLoad();
    // What the user opened on the other tabs was theirs; the tab in use keeps what it shows, the sign-in or sign-out
    // at its top included.
    connect(ChangeNotice::shared(), &ChangeNotice::sessionEnded, this, [this] {
        for (int i = 0; i < viewControllers().size(); ++i) {
            auto *stack = qobject_cast<NavigationController *>(viewControllers().at(i));
            // Tabs that were never selected have no stack, and a stack of one screen is already at
            // its root.
            if (i != selectedIndex() && stack && stack->viewControllers().size() > 1)
                stack->popToRootViewController(false);
        }
    });
    m_tabBarTitleArr = Titles;
    m_tabBarIconNameArr = {QStringLiteral("首页"), QStringLiteral("自选"), QStringLiteral("买什么_tab"),
                           QStringLiteral("动态"), QStringLiteral("个人")};
    m_tabBarIconHighlightNameArr = {QStringLiteral("首页选中"), QStringLiteral("自选选中"),
                                    QStringLiteral("买什么_tab点击后"), QStringLiteral("动态选中"),
                                    QStringLiteral("个人选中")};

    m_tabBar = new TabBarBackground(this);
    const int w = width() / Titles.size();
    for (int i = 0; i < Titles.size(); ++i) {
        auto *button = new Button(m_tabBar);
        // The tag carries the tab index; btnAction() and selectedItemIndex() both read it back.
        button->setTag(i);
        button->setAccessibleRole(QAccessible::PageTab);
        button->setAccessibleName(Titles.at(i));
        button->setSelected(i == 0);
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });

        auto *item = new TabItemView(m_tabBar);
        item->setImageNames(m_tabBarIconNameArr.at(i), m_tabBarIconHighlightNameArr.at(i));
        item->titleLB()->setText(m_tabBarTitleArr.at(i));
        item->setTitleColors(QColor(172, 172, 172), Utils::getHexColor(QStringLiteral("53a3ed")));
        item->setGeometry(1 + i * w, 0, w, BarHeight);
        button->setGeometry(item->geometry());
        m_tabBarItemViewArr.append(item);
        m_tabBarItemButtonArr.append(button);
    }
    // Resizes before this point found no bar and returned early, so the bar is placed by hand for
    // the present size.
    resizeEvent(nullptr);
    // Corrects the marking made in the loop, which assumes the first tab, when another one is
    // already selected.
    selectedItemIndex(selectedIndex());
    followStacks();
}

void ZOVTabBarViewController::viewWillAppear(bool animated) {
    TabBarController::viewWillAppear(animated);
    // Screens covered by a presentation may have asked for the bar as they went; the rule stands when it ends.
    followStacks();
}

void ZOVTabBarViewController::resizeEvent(QResizeEvent *event) {
    TabBarController::resizeEvent(event);
    if (!m_tabBar)
        return;
    // The bar reaches one point past each side of the shell, so the items start at 1 to line up
    // with its left edge. At width 393 each item is 78 wide, and the 3 points left over stay empty
    // on the right.
    m_tabBar->setGeometry(-1, height() - BarHeight, width() + 2, BarHeight);
    const int w = width() / qMax<int>(1, m_tabBarItemViewArr.size());
    for (int i = 0; i < m_tabBarItemViewArr.size(); ++i) {
        m_tabBarItemViewArr.at(i)->setGeometry(1 + i * w, 0, w, BarHeight);
        m_tabBarItemButtonArr.at(i)->setGeometry(1 + i * w, 0, w, BarHeight);
    }
    // Puts a shown bar back above the tab's content; a hidden one needs no raising.
    if (m_tabBar->isVisibleTo(this))
        m_tabBar->raise();
}

void ZOVTabBarViewController::btnAction(Button *btn) {
    setSelectedIndex(btn->tag());
}

void ZOVTabBarViewController::setSelectedIndex(int index) {
    // The root is built before the base class switches, so the tab that comes up already has its
    // screen.
    buildRoot(index);
    TabBarController::setSelectedIndex(index);
    // The index is read back from the base class instead of reusing the argument, so the bar marks
    // the tab that is really selected.
    selectedItemIndex(selectedIndex());
    followStacks();
}

// Changes only the look of the buttons and items; it does not switch tabs.
void ZOVTabBarViewController::selectedItemIndex(int index) {
    for (int i = 0; i < m_tabBarItemButtonArr.size(); ++i) {
        Button *button = m_tabBarItemButtonArr.at(i);
        button->setSelected(button->tag() == index);
        m_tabBarItemViewArr.at(i)->setHighlighted(button->isSelected());
    }
}

// Does nothing before the view is loaded; followStacks() decides about the bar once it has been
// made.
void ZOVTabBarViewController::hidesMyBottomBar() {
    if (m_tabBar)
        m_tabBar->hide();
}

void ZOVTabBarViewController::showMyBottomBar() {
    // Loading the view creates the bar, so m_tabBar can be used below even when this is the first
    // call.
    loadViewIfNeeded();
    // A pushed screen that asks for the bar as it leaves towards another pushed screen does not get it.
    if (!isAtRoot(selectedIndex()))
        return;
    m_tabBar->show();
    m_tabBar->raise();
}

// Passing false is only a request: showMyBottomBar() ignores it while a pushed screen is on top.
void ZOVTabBarViewController::setBottomBarHidden(bool hidden) {
    if (hidden)
        hidesMyBottomBar();
    else
        showMyBottomBar();
}

bool ZOVTabBarViewController::isMyBottomBarShown() const {
    // Asks whether the bar would show within the shell, so the answer holds even while the window
    // itself is not on screen.
    return m_tabBar && m_tabBar->isVisibleTo(this);
}
