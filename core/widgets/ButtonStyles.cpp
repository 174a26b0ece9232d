/*
 * Sets borders, corners, fonts and colours on the button it is given and keeps no state of its
 * own. Several looks start from brasselStyle() and then override parts of it, so their own calls
 * have to come after it. Solid fills go through buttonImageFromColor(), which uses the size the
 * button has at that moment.
 */
#include "core/widgets/ButtonStyles.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"

void Brassel::brasselStyle(Button *button) {
    // A valid border colour already on the button is kept; black is only the fallback.
    button->setBorder(1, button->borderColor().isValid() ? button->borderColor() : QColor(Qt::black));
    button->setCornerRadius(4);
    button->setFont(Fonts::system(18));
}

void Brassel::defaultStyle(Button *button) {
    brasselStyle(button);
    button->setTitleColor(QColor(111, 167, 142), Button::Normal);
    button->setTitleColor(Qt::black, Button::Highlighted);
    button->setBackgroundColor(Qt::white);
    // Takes over the width brasselStyle() has just set and changes only the colour, so the border
    // merges with the white background.
    button->setBorder(button->borderWidth(), Qt::white);
    button->setBackgroundImage(buttonImageFromColor(button, QColor(235, 235, 235)), Button::Highlighted);
}

void Brassel::grayClickStyle(Button *button) {
    button->setCornerRadius(4);
    // One pixmap serves both states, so pressing the button does not change its background.
    const QPixmap gray = buttonImageFromColor(button, Utils::getHexColor(QStringLiteral("dedede")));
    button->setBackgroundImage(gray, Button::Normal);
    button->setBackgroundImage(gray, Button::Highlighted);
    button->setTitleColor(Utils::getHexColor(QStringLiteral("333333")));
    button->setFont(Fonts::system(15));
}

void Brassel::blueClickStyle(Button *button) {
    button->setCornerRadius(4);
    button->setBackgroundImage(buttonImageFromColor(button, Utils::getHexColor(QStringLiteral("53a3ed"))),
                               Button::Normal);
    button->setBackgroundImage(buttonImageFromColor(button, Utils::getHexColor(QStringLiteral("4a91d3"))),
                               Button::Highlighted);
    button->setTitleColor(Qt::white);
    button->setFont(Fonts::system(15));
}

void Brassel::blueCenterStyle(Button *button) {
    // Has to come first: it sets radius 4 and font size 18, which the lines below replace with 2
    // and 16.
    brasselStyle(button);
    button->setCornerRadius(2);
    button->setBackgroundColor(Qt::white);
    button->setBorder(button->borderWidth(), Utils::getHexColor(QStringLiteral("53a3ed")));
    button->setBackgroundImage(buttonImageFromColor(button, Utils::getHexColor(QStringLiteral("53a3ed"))),
                               Button::Normal);
    button->setBackgroundImage(buttonImageFromColor(button, Utils::getHexColor(QStringLiteral("4a91d3"))),
                               Button::Highlighted);
    button->setTitleColor(Qt::white);
    button->setFont(Fonts::system(16));
}

void Brassel::blueWhiteStyle(Button *button) {
    brasselStyle(button);
    button->setCornerRadius(4);
    button->setBackgroundColor(Qt::transparent);
    button->setBorder(button->borderWidth(), Utils::getHexColor(QStringLiteral("53a3ed")));
    // Asked for at the button's current size, so this look too depends on the size being set
    // beforehand.
    button->setBackgroundImage(Image::named(QStringLiteral("个人中心—注册按钮（点击）.png"), button->size()),
                               Button::Highlighted);
    button->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    button->setFont(Fonts::system(14));
}

void Brassel::setLabelFont(Button *button, const QFont &font) {
    button->setFont(font);
}

QPixmap Brassel::buttonImageFromColor(Button *button, const QColor &color) {
    // isEmpty() holds as soon as one side is zero or less, so a 100 x 0 button gets a null pixmap
    // as well.
    if (button->size().isEmpty())
        return {};
    QPixmap image(button->size());
    image.fill(color);
    return image;
}
