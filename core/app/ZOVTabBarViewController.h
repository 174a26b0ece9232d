#pragma once

#include "platform/TabBarController.h"

#include <QList>
#include <QStringList>

class Button;
class QLabel;
class TabItemView;

// The app's tab shell: five navigation stacks under a 49-point bar of its own; a stack is made, with its root
// screen, when its tab is first selected. The bar shows over a tab's root, which ends above it, and hides while a
// pushed screen is on top of the selected tab, whatever the screens ask with hidesMyBottomBar() and showMyBottomBar().
class ZOVTabBarViewController : public TabBarController {
    Q_OBJECT
public:
    static constexpr int BarHeight = 49;

    // The shell, created on first use.
    static ZOVTabBarViewController *shareInstance();

    explicit ZOVTabBarViewController(QWidget *parent = nullptr);
    ~ZOVTabBarViewController() override;

    void setSelectedIndex(int index) override;
    void selectedItemIndex(int index);
    void hidesMyBottomBar();
    void showMyBottomBar();
    void setBottomBarHidden(bool hidden) override;
    bool isMyBottomBarShown() const;

    QWidget *tabBar() const { return m_tabBar; }
    QList<Button *> tabBarItemButtonArr() const { return m_tabBarItemButtonArr; }
    QList<TabItemView *> tabBarItemViewArr() const { return m_tabBarItemViewArr; }
    QStringList tabBarTitleArr() const { return m_tabBarTitleArr; }

    // The root screens of the five tabs, by class name.
    static const QStringList RootScreens;

    // Whether tab `index` shows its root screen.
    bool isAtRoot(int index) const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    QRect viewControllerFrame(int index) const override;
    ViewController *makeViewController(int index) override;

private:
    void btnAction(Button *btn);
    void buildRoot(int index);
    // Lays the tabs out and shows the bar exactly when the selected tab is at its root.
    void followStacks();

    QWidget *m_tabBar = nullptr;
    QList<Button *> m_tabBarItemButtonArr;
    QList<TabItemView *> m_tabBarItemViewArr;
    QStringList m_tabBarTitleArr;
    QStringList m_tabBarIconNameArr;
    QStringList m_tabBarIconHighlightNameArr;
};
