/*
 * Puts a tappable title and a small arrow side by side, centred as one group. A tap on the title
 * runs through titltBtnAction into the inherited btnAction; turning the arrow is left to the
 * caller through setArrowAngle.
 */
#include "assets/cash/MoneyDetailTitleView.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <QTransform>

MoneyDetailTitleView::MoneyDetailTitleView(QWidget *parent)
    : BaseFooterView(parent) {
    resize(120, 44);
    m_titleBtn = new Button(this);
    m_titleBtn->setFont(Fonts::system(17));
    m_titleBtn->setTitleColor(Utils::getHexColor(QStringLiteral("c1cdd9")));
    connect(m_titleBtn, &Button::clicked, this, &MoneyDetailTitleView::titltBtnAction);
    m_arrowImgView = new ImageView(this);
    // Also gives the arrow view its first image, which nothing else in the constructor sets.
    setArrowAngle(0);
}

// The bar gives the title the room between its buttons; name and arrow stand in its middle.
void MoneyDetailTitleView::resizeEvent(QResizeEvent *event) {
    BaseFooterView::resizeEvent(event);
    const int button = 80;
    // Centres 80 pixels of title plus 12 of arrow: at width 120 the title starts at 14 and the
    // arrow at 94.
    const int left = (width() - button - 12) / 2;
    m_titleBtn->setGeometry(left, 0, button, height());
    m_arrowImgView->setGeometry(left + button, (height() - 8) / 2, 12, 8);
}

void MoneyDetailTitleView::setArrowAngle(int degrees) {
    m_arrowAngle = degrees;
    const QPixmap arrow = Image::named(QStringLiteral("下拉箭头"), QSize(12, 8));
    // The turn starts from the unrotated image each time, so angles are absolute: asking for 180
    // twice still gives 180.
    m_arrowImgView->setImage(arrow.transformed(QTransform().rotate(degrees)));
}

void MoneyDetailTitleView::titltBtnAction() {
    btnAction(m_titleBtn);
}
