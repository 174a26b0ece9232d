/*
 * Builds the footer's buttons and places them by hand, without a Qt layout. addButton() wires each
 * button so that its click runs btnAction(), which passes the button itself to the delegate, or
 * drops the click while no delegate is set. The two setters only store numbers and then run
 * resizeEvent(), the one place where geometry is worked out.
 */
#include "account/login/LoginFooterView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/FooterViewDelegate.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace {
constexpr int ButtonHeight = 45;
}

LoginFooterView::LoginFooterView(QWidget *parent)
    : QWidget(parent)
    , m_loginBtn(addButton(QStringLiteral("登录"), LoginTag))
    , m_forgetButton(addButton(QStringLiteral("忘记密码?"), ForgetTag))
    , m_forgetBtn(addButton(QStringLiteral("找回密码"), FindTag))
    , m_regbtn(addButton(QStringLiteral("快速注册"), RegistTag))
    , m_wxBtn(addButton(QStringLiteral("微信登录"), WeChatTag))
    , m_wxIcon(new Label(m_wxBtn))
    , m_wxLabel(new Label(QStringLiteral("使用第三方账号登录"), this)) {
    for (Button *link : {m_forgetButton, m_forgetBtn, m_regbtn}) {
        link->setFont(Fonts::system(14));
        link->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    }
    // Hidden but still laid out, one row below m_forgetButton, so showing it needs no new layout.
    m_forgetBtn->hide();
    m_wxBtn->setFont(Fonts::system(16));
    m_wxBtn->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    m_wxBtn->setBorder(1, Utils::getHexColor(QStringLiteral("53a3ed")));
    m_wxBtn->setCornerRadius(5);
    m_wxIcon->setPixmap(Image::named(QStringLiteral("登录-微信"), QSize(22, 22)));
    m_wxLabel->setFont(Fonts::system(12));
    m_wxLabel->setAlignment(Qt::AlignCenter);
    m_wxLabel->setStyleSheet(QStringLiteral("color: #999999;"));
}

Button *LoginFooterView::addButton(const QString &title, int tag) {
    auto *button = new Button(title, this);
    button->setTag(tag);
    // A mouse click does not take the focus from the field being typed in; Tab still reaches the
    // button.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    return button;
}

void LoginFooterView::btnAction(Button *btn) {
    if (m_delegate)
        m_delegate->footerBtnDidClick(btn);
}

void LoginFooterView::setTopConstraint(int top) {
    m_top = top;
    // The widget's own size has not changed, so Qt would send no resize event. The handler ignores
    // its argument, which makes null fine here.
    resizeEvent(nullptr);
}

void LoginFooterView::setLoginBtnInsets(int leading, int trailing) {
    // The insets add to the standing margin of 15 and replace earlier ones: a leading of 10 starts
    // the button at 25.
    m_leading = 15 + leading;
    m_trailing = 15 + trailing;
    resizeEvent(nullptr);
}

void LoginFooterView::resizeEvent(QResizeEvent *) {
    const int w = width();
    m_loginBtn->setGeometry(m_leading, m_top, w - m_leading - m_trailing, ButtonHeight);
    // With m_top at 15 the links start at 15 + 45 + 10 = 70, the caption at 130 and the WeChat
    // button at 160.
    const int linksTop = m_top + ButtonHeight + 10;
    m_regbtn->setGeometry(15, linksTop, 90, 30);
    m_forgetButton->setGeometry(w - 15 - 90, linksTop, 90, 30);
    m_forgetBtn->setGeometry(w - 15 - 90, linksTop + 30, 90, 30);
    m_wxLabel->setGeometry(0, linksTop + 60, w, 20);
    m_wxBtn->setGeometry(15, linksTop + 90, w - 30, ButtonHeight);
    // The icon is a child of m_wxBtn, so its position counts from that button, whose width must be
    // set first.
    m_wxIcon->setGeometry(m_wxBtn->width() / 2 - 70, (ButtonHeight - 22) / 2, 22, 22);
}
