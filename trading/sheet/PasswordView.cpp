/*
 * Dims the whole area it covers and draws a white panel with a title and two buttons near the top.
 * The code entry box is not made here: TradePasswordSheet puts it into passView(), in the free
 * band between the title and the buttons. Taps, and the keys bound to the buttons, end in the
 * inherited btnAction().
 */
#include "trading/sheet/PasswordView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "platform/BarShade.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QPainter>

namespace {
constexpr int PanelTop = 80;
constexpr int PanelHeight = 160;
const QColor PanelDim(0, 0, 0, 100);
} // namespace

PasswordView::PasswordView(QWidget *parent)
    : BaseFooterView(parent)
    , m_passView(new QWidget(this))
    , m_titleLabel(new Label(QStringLiteral("请输入交易密码"), m_passView))
    , m_cancelButton(new Button(QStringLiteral("取消"), m_passView))
    , m_fireButton(new Button(QStringLiteral("确定"), m_passView)) {
    BarShade::follow(this, PanelDim);
    m_passView->setObjectName(QStringLiteral("passView"));
    m_passView->setAttribute(Qt::WA_StyledBackground);
    m_passView->setStyleSheet(QStringLiteral("#passView { background: white; border-radius: 10px; }"));
    m_titleLabel->setFont(Fonts::system(16));
    m_titleLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // TradePasswordSheet::answerPanel() tells confirm from cancel by these tags alone.
    m_cancelButton->setTag(CancelTag);
    m_fireButton->setTag(FireTag);
    for (Button *button : {m_cancelButton, m_fireButton})
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    // The keyboard's back cancels, Return in the box confirms, each as a tap on its button.
    DesktopKeys::setBackHandler(this, [this] { m_cancelButton->click(); });
    DesktopKeys::setSubmitButton(this, m_fireButton);
}

// At a width of 375 the panel is 315 wide and each button (315 - 45) / 2 = 135: cancel spans 15 to
// 150 and confirm 165 to 300, which leaves equal gaps of 15.
void PasswordView::resizeEvent(QResizeEvent *) {
    const int panelWidth = width() - 60;
    m_passView->setGeometry(30, PanelTop, panelWidth, PanelHeight);
    m_titleLabel->setGeometry(15, 12, panelWidth - 30, 30);
    const int buttonWidth = (panelWidth - 45) / 2;
    m_cancelButton->setGeometry(15, 110, buttonWidth, 36);
    m_fireButton->setGeometry(30 + buttonWidth, 110, buttonWidth, 36);
    Brassel::grayClickStyle(m_cancelButton);
    Brassel::blueClickStyle(m_fireButton);
}

void PasswordView::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), PanelDim);
}
