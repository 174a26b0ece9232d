/*
 * Places a default avatar, a welcome line and two buttons by hand on each resize, with no layout;
 * the owner connects the buttons, as nothing here handles their clicks.
 */
#include "account/centre/UserCenterUnloginHeaderView.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/WhiteSurface.h"

namespace {
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 36;
} // namespace

UserCenterUnloginHeaderView::UserCenterUnloginHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_LoginButton(new Button(QStringLiteral("登录"), this))
    , m_RegistButton(new Button(QStringLiteral("注册"), this))
    , m_avatar(new ImageView(this))
    , m_welcome(new GrayLabel(this)) {
    setAttribute(Qt::WA_StyledBackground);
    WhiteSurface::apply(this);
    m_avatar->setImage(Image::named(QStringLiteral("登录默认头像（ios）.png"), QSize(70, 70)));
    m_welcome->setFont(Fonts::system(14));
    m_welcome->setAlignment(Qt::AlignCenter);
    m_welcome->setText(QStringLiteral("登录后查看您的资产与收益"));
    m_LoginButton->setFixedSize(ButtonWidth, ButtonHeight);
    m_RegistButton->setFixedSize(ButtonWidth, ButtonHeight);
}

void UserCenterUnloginHeaderView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int w = width();
    m_avatar->setGeometry((w - 70) / 2, 20, 70, 70);
    m_welcome->setGeometry(0, 100, w, 20);
    // Centres both buttons around a 20-pixel gap: at width 375, left is (375 - 240 - 20) / 2 = 57
    // and the second button starts at 197. The row needs 260 pixels.
    const int left = (w - 2 * ButtonWidth - 20) / 2;
    m_LoginButton->move(left, 140);
    m_RegistButton->move(left + ButtonWidth + 20, 140);
}
