/*
 * Lays out one position change as a card of fixed height and fills it from a HoldShareModifyInfo.
 * The constructor creates the labels, captions, lines and button once; setChange then replaces the
 * texts whenever the list gives the cell another row. The trade side decides both the unit behind
 * the amount and the icon, which setIcon changes together with its spoken name.
 */
#include "assets/simulated/HoldShareModifyTableViewCell.h"

#include "assets/simulated/SimulateModels.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

const QString HoldShareModifyTableViewCell::Identifier = QStringLiteral("HoldShareModifyTableViewCell");

namespace {

const QString BuyIcon = QStringLiteral("交易记录-买入");
const QString SaleIcon = QStringLiteral("交易记录-卖出");

} // namespace

HoldShareModifyTableViewCell::HoldShareModifyTableViewCell(QWidget *parent)
    : BaseCell(Identifier, parent)
    , saleOrBuyImageView(new Label(this))
    , timeLB(label<GrayLabel>(this, QRect(55, 14, 115, 22), 13))
    , fundNameLB(label<BlackLabel>(this, QRect(95, 46, ScreenWidth - 110, 20), 14))
    , shareOrMoneyLB(label<BlackLabel>(this, QRect(95, 70, 150, 20), 14))
    , pureValueLB(label<BlackLabel>(this, QRect(95, 94, 150, 20), 14))
    // The change takes the room between the time and the button: a reduced position must never read as a new one.
    , holdShareChangeLB(
          label<BlackLabel>(this, QRect(175, 14, ScreenWidth - 255, 22), 14, Qt::AlignRight | Qt::AlignVCenter))
    , actionBtn(new Button(QStringLiteral("跟投"), this)) {
    saleOrBuyImageView->setGeometry(15, 10, 30, 30);
    caption(this, QStringLiteral("基金名称"), QRect(15, 46, 80, 20), 13);
    caption(this, QStringLiteral("交易数额"), QRect(15, 70, 80, 20), 13);
    caption(this, QStringLiteral("成交净值"), QRect(15, 94, 80, 20), 13);
    // The button starts at ScreenWidth - 70, ten pixels after the change label, which ends at 175
    // + ScreenWidth - 255 = ScreenWidth - 80.
    actionBtn->setGeometry(ScreenWidth - 70, 12, 55, 26);
    actionBtn->setFont(Fonts::system(13));
    actionBtn->setTitleColor(Qt::white);
    actionBtn->setBackgroundColor(QColor(0x53a3ed));
    actionBtn->setCornerRadius(3);
    // The click goes on through the inherited btnAction, so the list has to give the cell its
    // delegate and index path first.
    connect(actionBtn, &Button::clicked, this, [this] { btnAction(actionBtn); });
    hline(this, 40, 15, ScreenWidth - 15);
    // At 133 - 10 = 123 this line closes the card and leaves a ten-pixel gap before the next row.
    hline(this, RowHeight - 10, 0, ScreenWidth);
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setSeparatorVisible(false);
    setIcon(BuyIcon, QStringLiteral("买入"));
}

// The arrow says buy or sale, in its picture and in words.
void HoldShareModifyTableViewCell::setIcon(const QString &name, const QString &words) {
    m_iconName = name;
    saleOrBuyImageView->setPixmap(Image::named(name, QSize(30, 30)));
    saleOrBuyImageView->setAccessibleName(words);
}

void HoldShareModifyTableViewCell::setChange(const HoldShareModifyInfo &change) {
    QString amount = Utils::toFormatPriceString(change.amount);
    const ReplyCodes::OrderSide side = ReplyCodes::as<ReplyCodes::OrderSide>(change.amount_type);
    // A buy is counted in money and a sale in shares, so the unit is added per side: 元 or 份.
    if (side == ReplyCodes::OrderSide::Buy) {
        amount += QStringLiteral("元");
        setIcon(BuyIcon, QStringLiteral("买入"));
    } else if (side == ReplyCodes::OrderSide::Sale) {
        amount += QStringLiteral("份");
        setIcon(SaleIcon, QStringLiteral("卖出"));
    }
    timeLB->setText(Utils::formatTimeInterval(change.create_date.toDouble(), QStringLiteral("yyyy-MM-dd HH:mm")));
    fundNameLB->setText(change.fund_name);
    shareOrMoneyLB->setText(amount);
    // Net values keep four decimals: 1.23456 shows as 1.2346.
    pureValueLB->setText(QString::asprintf("%.4f", change.net.toDouble()));
    // Both rates go in with one arg call, so a percent sign inside the first is not taken for a
    // marker. Rates 20 and 5 read "20%→5%".
    holdShareChangeLB->setText(QStringLiteral("%1%→%2%").arg(change.old_rate, change.now_rate));
}
