/*
 * Gives a button its blue backgrounds, title colours, rounded corners and font for the normal,
 * pressed and disabled states.
 */
#include "programmes/PlanConfirmButton.h"

#include "core/widgets/ButtonStyles.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

void PlanConfirmButton::style(Button *button) {
    const QPixmap blue = Brassel::buttonImageFromColor(button, QColor(0x53a3ed));
    button->setBackgroundImage(blue, Button::Normal);
    // Normal and disabled share one image, so the paler title is what marks a disabled button.
    button->setBackgroundImage(blue, Button::Disabled);
    button->setBackgroundImage(Brassel::buttonImageFromColor(button, QColor(0x4a91d3)), Button::Highlighted);
    button->setBackgroundColor(QColor(0x4a91d3));
    button->setTitleColor(Qt::white, Button::Normal);
    button->setTitleColor(QColor(0xa5cbf4), Button::Disabled);
    button->setCornerRadius(5);
    button->setFont(Fonts::system(16));
}
