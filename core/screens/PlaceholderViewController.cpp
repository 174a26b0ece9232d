#include "core/screens/PlaceholderViewController.h"

#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"

#include <QVBoxLayout>

PlaceholderViewController::PlaceholderViewController(const QString &screenName, QWidget *parent)
    : FullScreenViewController(parent)
    , m_screenName(screenName) {}

void PlaceholderViewController::initInterface() {
    // A title set before the interface is built stays; the screen name only fills an empty one.
    if (title().isEmpty())
        setTitle(m_screenName);
    auto *name = new Label(m_screenName, this);
    name->setFont(Fonts::system(15));
    name->setStyleSheet(QStringLiteral("color: #333333;"));
    auto *note = new Label(QStringLiteral("此页面即将开放"), this);
    note->setFont(Fonts::system(13));
    note->setStyleSheet(QStringLiteral("color: #999999;"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addWidget(note, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void PlaceholderViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    NavigationController *nav = navigationController();
    // Without a navigation controller the screen counts as a root. A root still shows the left
    // button when it was presented, since it then has something to go back to.
    const bool isRoot = !nav || nav->viewControllers().value(0) == this;
    leftbtn()->setVisible(!isRoot || presentingViewController());
    // A tab root shows the tab bar; a pushed screen hides it.
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(!isRoot);
}

void PlaceholderViewController::leftAction() {
    // The handler is optional. It is called before the base action, so the opener hears of the
    // cancel before the screen starts to leave.
    if (auto process = dismissProcess())
        process(2);
    FullScreenViewController::leftAction();
}
