/*
 * Stacks a password area of adjustable height above a confirm button and hands taps on that button
 * to btnAction, with all geometry and button images rebuilt in resizeEvent.
 */
#include "trading/sheet/WithDrawFooterView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

WithDrawFooterView::WithDrawFooterView(QWidget *parent)
    : BaseFooterView(parent)
    , m_passwordBgView(new QWidget(this))
    , m_confirmBtn(new Button(QStringLiteral("确 认"), this)) {
    m_confirmBtn->setTag(100);
    m_confirmBtn->setFont(Fonts::system(16));
    m_confirmBtn->setTitleColor(Qt::white, Button::Normal);
    m_confirmBtn->setTitleColor(Utils::getHexColor(QStringLiteral("a5cbf4")), Button::Disabled);
    connect(m_confirmBtn, &Button::clicked, this, [this] { btnAction(m_confirmBtn); });
}

// A new offset moves the children but leaves this widget's own size alone, so Qt would send no
// resize event. The handler is therefore called directly with null, and it must not read its
// argument.
void WithDrawFooterView::setTopConstraints(int top) {
    m_topConstraints = top;
    resizeEvent(nullptr);
}

void WithDrawFooterView::resizeEvent(QResizeEvent *) {
    m_passwordBgView->setGeometry(0, 0, width(), m_topConstraints);
    m_confirmBtn->setGeometry(15, m_topConstraints, width() - 30, 44);
    m_confirmBtn->setCornerRadius(5);
    // Disabled shares this picture with Normal, so the title colours set in the constructor are
    // what tell the two states apart.
    const QPixmap blue = Brassel::buttonImageFromColor(m_confirmBtn, Utils::getHexColor(QStringLiteral("53a3ed")));
    m_confirmBtn->setBackgroundImage(blue, Button::Normal);
    m_confirmBtn->setBackgroundImage(blue, Button::Disabled);
    m_confirmBtn->setBackgroundImage(
        Brassel::buttonImageFromColor(m_confirmBtn, Utils::getHexColor(QStringLiteral("4a91d3"))), Button::Highlighted);
}
