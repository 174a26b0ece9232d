/*
 * Stacks the warning, agreement, confirm button and tips from the top, and pins the disclosure to
 * the bottom edge. Showing or hiding the warning only changes two stored offsets and runs the same
 * layout that a resize does. Clicks of both buttons reach one delegate method, which tells them
 * apart by tag.
 */
#include "trading/buy/BuyFundFooter.h"

#include "core/widgets/ButtonStyles.h"
#include "core/widgets/FooterViewDelegate.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "trading/sheet/TradeDisclosure.h"

#include <QLabel>

namespace {
// The colour has no alpha byte; QColor built from a QRgb ignores alpha, so 0xef443b still comes
// out opaque.
QLabel *footerLabel(QWidget *parent, int size, QRgb color) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(size));
    label->setWordWrap(true);
    label->setTextColor(QColor(color));
    return label;
}
} // namespace

BuyFundFooter::BuyFundFooter(QWidget *parent)
    : QWidget(parent)
    , m_warningLabel(footerLabel(this, 13, 0xef443b))
    , m_agreeBtn(new Button(this))
    , m_agreeText(footerLabel(this, 12, 0x666666))
    , m_sureButton(new Button(QStringLiteral("确认购买"), this))
    , m_tips{footerLabel(this, 12, 0x999999), footerLabel(this, 12, 0x999999), footerLabel(this, 12, 0x999999)}
    , m_disclosure(TradeDisclosure::label(this, QRect())) {
    m_warningLabel->hide();
    m_agreeBtn->setTag(AgreeTag);
    m_agreeBtn->setImage(Image::named(QStringLiteral("没对号"), QSize(18, 18)), Button::Normal);
    m_agreeBtn->setImage(Image::named(QStringLiteral("对号"), QSize(18, 18)), Button::Selected);
    m_agreeText->setText(QStringLiteral("我已阅读并同意《基金交易服务协议》"));
    m_agreeBtn->setTick(m_agreeText->text());
    m_sureButton->setTag(SureTag);
    m_sureButton->setEnabled(false);
    for (Button *button : {m_agreeBtn, m_sureButton}) {
        // The delegate is looked up at click time, so it may be set after construction; with none
        // set, a click does nothing.
        connect(button, &Button::clicked, this, [this, button] {
            if (m_delegate)
                m_delegate->footerBtnDidClick(button);
        });
    }
}

void BuyFundFooter::showWarning(const QString &text) {
    m_warningLabel->setText(text);
    m_warningLabel->show();
    m_agreeBtnTopConstraint = 38;
    m_tipTopConstraint = 39;
    layoutContent();
}

void BuyFundFooter::hideWarning() {
    m_warningLabel->hide();
    m_agreeBtnTopConstraint = 10;
    m_tipTopConstraint = 10;
    layoutContent();
}

void BuyFundFooter::resizeEvent(QResizeEvent *) {
    layoutContent();
}

// With no warning the agreement is at 10, the button at 46 and the tips at 100, 120 and 140. With
// one they move to 38, 74, and 157, 177 and 197, leaving room for the warning at 10 to 30.
void BuyFundFooter::layoutContent() {
    const int w = width();
    m_warningLabel->setGeometry(15, 10, w - 30, 20);
    m_agreeBtn->setGeometry(12, m_agreeBtnTopConstraint, 24, 24);
    m_agreeText->setGeometry(40, m_agreeBtnTopConstraint, w - 55, 24);
    const int sureTop = m_agreeBtnTopConstraint + 36;
    m_sureButton->setGeometry(15, sureTop, w - 30, 44);
    Brassel::blueClickStyle(m_sureButton);
    m_sureButton->setBackgroundImage(Brassel::buttonImageFromColor(m_sureButton, QColor(0xa5, 0xcb, 0xf4)),
                                     Button::Disabled);
    int y = sureTop + 44 + m_tipTopConstraint;
    for (QLabel *tip : m_tips) {
        tip->setGeometry(15, y, w - 30, 18);
        y += 20;
    }
    m_disclosure->setGeometry(0, height() - 50, w, 44);
}
