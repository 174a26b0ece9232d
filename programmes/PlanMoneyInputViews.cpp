/*
 * Builds the widgets of an amount entry: a caption, a row with the amount field, and a footer with
 * hint, consent, confirm button and disclosure. They hold no order logic; a click on either footer
 * button goes through btnAction(), and the owner reads the amount field itself. The caption and
 * the row are placed once from ScreenWidth, while the footer places its children in resizeEvent().
 */
#include "programmes/PlanMoneyInputViews.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/LineLabel.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "programmes/PlanConfirmButton.h"
#include "trading/sheet/TradeDisclosure.h"

#include <QLineEdit>

using namespace CellKit;

PlanMoneyInputHeaderView::PlanMoneyInputHeaderView(QWidget *parent)
    : QWidget(parent)
    , titleLaebl(label<GrayLabel>(this, QRect(15, 0, ScreenWidth - 30, 35), 13)) {
    titleLaebl->setText(QStringLiteral("请输入购买金额"));
}

const QString PlanMoneyInputTableViewCell::Identifier = QStringLiteral("PlanMoneyInputTableViewCell");

PlanMoneyInputTableViewCell::PlanMoneyInputTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , titleLabel(label<BlackLabel>(this, QRect(15, 0, 80, 45), 15))
    , buyPriceTF(new QLineEdit(this)) {
    titleLabel->setText(QStringLiteral("购买金额"));
    buyPriceTF->setGeometry(100, 0, ScreenWidth - 115, 45);
    buyPriceTF->setFont(Fonts::system(15));
    buyPriceTF->setFrame(false);
    buyPriceTF->setClearButtonEnabled(true);
    // A hint to the input method about which keyboard to offer, not a validator: pasted or typed
    // text can still be anything, so whoever reads the field has to check it.
    buyPriceTF->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

PlanMoneyInputFotterView::PlanMoneyInputFotterView(QWidget *parent)
    : BaseFooterView(parent)
    , hintLB(label<LineLabel>(this, QRect(), 13))
    , agreeBtn(new Button(this))
    , warningLabel(label<WDLabel>(this, QRect(), 12))
    , button(new Button(QStringLiteral("确认"), this))
    , m_disclosure(TradeDisclosure::label(this, QRect())) {
    hintLB->setShouldStrock(false);
    hintLB->setStyleSheet(QStringLiteral("color: #ef443b;"));
    hintLB->setWordWrap(true);
    agreeBtn->setImage(Image::named(QStringLiteral("没对号"), QSize(18, 18)), Button::Normal);
    agreeBtn->setImage(Image::named(QStringLiteral("对号"), QSize(18, 18)), Button::Selected);
    warningLabel->setTextColor(QColor(0xef443b));
    warningLabel->setWordWrap(true);
    warningLabel->setText(QStringLiteral("本人同意并接受超出风险承受能力的投资行为。"));
    // Reads the sentence back from the label, so it has to follow setText() above.
    agreeBtn->setTick(warningLabel->text());
    // Starts disabled; the owner enables it.
    button->setEnabled(false);
    // The button is captured by value because the loop variable is gone by the time a click
    // arrives.
    for (Button *each : {agreeBtn, button})
        connect(each, &Button::clicked, this, [this, each] { btnAction(each); });
}

void PlanMoneyInputFotterView::resizeEvent(QResizeEvent *) {
    const int w = width();
    hintLB->setGeometry(15, 8, w - 30, 20);
    agreeBtn->setGeometry(12, 34, 24, 24);
    warningLabel->setGeometry(40, 34, w - 55, 24);
    button->setGeometry(15, 72, w - 30, 44);
    PlanConfirmButton::style(button);
    // Tied to the bottom edge, while the rest hangs from the top. The confirm button ends at 72 +
    // 44 = 116, so the two stay apart from a footer height of 166 upwards.
    m_disclosure->setGeometry(0, height() - 50, w, 44);
}
