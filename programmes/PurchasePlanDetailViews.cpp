/*
 * Builds the rows, the column header and the footer of an order's fund table. The first row lays
 * itself out in resizeEvent(); the others are placed once from ScreenWidth. Fund rows and header
 * share their columns by matching numbers, such as 190 for the amount and ScreenWidth - 70 for the
 * button, so a column has to be moved in both.
 */
#include "programmes/PurchasePlanDetailViews.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "programmes/PlanConfirmButton.h"

using namespace CellKit;

namespace {} // namespace

PurchasePlanDetailTableViewCell0_0::PurchasePlanDetailTableViewCell0_0(QWidget *parent)
    : TableViewCell(QString(), parent)
    , titleLabel(label<BlackLabel>(this, QRect(), 15))
    , amountLB(label(this, QRect(), 15, Qt::AlignRight | Qt::AlignVCenter)) {
    titleLabel->setText(QStringLiteral("计划投资金额"));
    amountLB->setStyleSheet(QStringLiteral("color: #ef443b;"));
}

void PurchasePlanDetailTableViewCell0_0::setTralingConstraint(int trailing) {
    m_tralingConstraint = trailing;
    // Lays the row out again without a change of size; passing null works because resizeEvent()
    // ignores its argument.
    resizeEvent(nullptr);
}

void PurchasePlanDetailTableViewCell0_0::resizeEvent(QResizeEvent *) {
    // The title's right edge lies m_tralingConstraint from the row's: at a width of 375 and a
    // constraint of 15 it is 345 wide and ends at 360.
    titleLabel->setGeometry(15, 0, width() - 15 - m_tralingConstraint, height());
    // Keeps 15 free on the right whatever the constraint is.
    amountLB->setGeometry(width() - 165, 0, 150, height());
}

const QString PurchasePlanDetailCell1_x::Identifier = QStringLiteral("PurchasePlanDetailCell1_x");

// From the left: the name ends at 190, where hintLB begins; hintLB ends at ScreenWidth - 105, and
// the unit takes ScreenWidth - 100 to ScreenWidth - 85, clear of the button at ScreenWidth - 70.
PurchasePlanDetailCell1_x::PurchasePlanDetailCell1_x(QWidget *parent)
    : BaseCell(Identifier, parent)
    , fundNameLB(label<BlackLabel>(this, QRect(15, 0, 175, 45), 14))
    , priceLB(label<BlackLabel>(this, QRect(ScreenWidth - 100, 0, 15, 45), 13))
    , payBtn(new Button(QStringLiteral("支付"), this))
    , hintLB(label<GrayLabel>(this, QRect(190, 0, ScreenWidth - 295, 45), 14, Qt::AlignRight | Qt::AlignVCenter)) {
    priceLB->setText(QStringLiteral("元"));
    // Centred in a row 45 high: 9 + 27 + 9.
    payBtn->setGeometry(ScreenWidth - 70, 9, 55, 27);
    payBtn->setFont(Fonts::system(13));
    payBtn->setBorder(1, QColor(0x53a3ed));
    payBtn->setTitleColor(QColor(0x53a3ed));
    payBtn->setCornerRadius(4);
    connect(payBtn, &Button::clicked, this, [this] { btnAction(payBtn); });
    hline(this, 44, 15, ScreenWidth - 15);
}

PurchasePlanDetailHeader1::PurchasePlanDetailHeader1(QWidget *parent)
    : QWidget(parent) {
    caption(this, QStringLiteral("组合内基金"), QRect(15, 10, ScreenWidth - 30, 24), 14, "333333");
    auto *band = new QWidget(this);
    band->setGeometry(0, 36, ScreenWidth, 28);
    // Without this a plain child widget does not paint its palette's background, and the grey band
    // would not show.
    band->setAutoFillBackground(true);
    band->setPalette(QPalette(QColor(0xf8f8f8)));
    caption(band, QStringLiteral("基金名称"), QRect(15, 0, 120, 28), 12);
    caption(band, QStringLiteral("金额"), QRect(190, 0, ScreenWidth - 280, 28), 12, "999999",
            Qt::AlignRight | Qt::AlignVCenter);
    caption(band, QStringLiteral("操作"), QRect(ScreenWidth - 70, 0, 55, 28), 12, "999999", Qt::AlignCenter);
}

PurchasePlanDetailFooter1::PurchasePlanDetailFooter1(QWidget *parent)
    : BaseFooterView(parent)
    , confirBtn(new Button(QStringLiteral("全部支付"), this)) {
    confirBtn->setGeometry(15, 40, ScreenWidth - 30, 44);
    PlanConfirmButton::style(confirBtn);
    connect(confirBtn, &Button::clicked, this, [this] { btnAction(confirBtn); });
}
