/*
 * Gives a button its submit look by generating one plain colour image from it and using that image
 * for two states, so being disabled shows only in the title colour. The image is made from the
 * button as it is at the call.
 */
#include "account/common/SubmitButtonStyle.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

void applySubmitButtonStyle(Button *button) {
    const QPixmap blue = Brassel::buttonImageFromColor(button, Utils::getHexColor(QStringLiteral("53a3ed")));
    button->setBackgroundImage(blue, Button::Normal);
    button->setBackgroundImage(blue, Button::Disabled);
    button->setBackgroundColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    button->setTitleColor(Qt::white, Button::Normal);
    button->setTitleColor(Utils::getHexColor(QStringLiteral("a5cbf4")), Button::Disabled);
    button->setCornerRadius(5);
    button->setFont(Fonts::system(17));
}
