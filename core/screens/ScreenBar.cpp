/*
 * Gives navigation bars and their left and right buttons one shared look. The functions keep no
 * state: each styles the bar it is given or returns a new button owned by the passed parent,
 * leaving placement and click handling to the caller.
 */
#include "core/screens/ScreenBar.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/NavigationBar.h"

namespace {
// Shared by the bar's title and both buttons, so their text keeps one colour.
const QString TitleColor = QStringLiteral("c1cdd9");
} // namespace

void ScreenBar::style(NavigationBar *bar) {
    bar->setTitleTextAttributes(Fonts::system(18), Utils::getHexColor(TitleColor));
    bar->setBarColor(Utils::getHexColor(QStringLiteral("282d3e")));
}

Button *ScreenBar::backButton(QWidget *parent) {
    auto *button = new Button(parent);
    button->setFixedSize(20, 20);
    button->setImage(Image::named(QStringLiteral("back_icon_1.png"), QSize(20, 20)));
    button->setTitleColor(Utils::getHexColor(TitleColor));
    button->setFont(Fonts::system(15));
    // The button carries only an image, so this name is what a screen reader can announce.
    button->setAccessibleName(QStringLiteral("返回"));
    return button;
}

Button *ScreenBar::rightButton(QWidget *parent) {
    auto *button = new Button(parent);
    button->setFixedSize(30, 20);
    button->setFont(Fonts::system(15));
    button->setTitleColor(Utils::getHexColor(TitleColor));
    button->hide();
    return button;
}
