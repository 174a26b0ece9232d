/*
 * Shows one order with its picture at the left, fund name and time beside it, and amount and state
 * at the right. The constructor fixes the geometry and sets the buy picture; setDeal then fills in
 * the texts and changes the picture for a sale.
 */
#include "assets/simulated/SimulateRecordCellTableViewCell.h"

#include "assets/simulated/SimulateModels.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

using namespace CellKit;

const QString SimulateRecordCellTableViewCell::BuyIcon = QStringLiteral("模拟买入");
const QString SimulateRecordCellTableViewCell::SaleIcon = QStringLiteral("模拟卖出");

SimulateRecordCellTableViewCell::SimulateRecordCellTableViewCell(QWidget *parent)
    : TableViewCell(QStringLiteral("SimulateRecordCellTableViewCell"), parent)
    , sateIcon(new ImageView(this))
    , nameLabel(label<BlackLabel>(this, QRect(50, 8, 190, 22), 15))
    , timeLabel(label<GrayLabel>(this, QRect(50, 31, 190, 18), 12))
    , amountLable(label<RedLabel>(this, QRect(240, 8, 120, 22), 15, Qt::AlignRight | Qt::AlignVCenter))
    , stateLabel(label<GrayLabel>(this, QRect(240, 31, 120, 18), 12, Qt::AlignRight | Qt::AlignVCenter)) {
    // (57 - 24) / 2 is 16 in integers, which leaves 16 pixels above the picture and 17 below.
    sateIcon->setGeometry(15, (RowHeight - 24) / 2, 24, 24);
    setSateIconName(BuyIcon);
}

// Change the picture only through here, so that sateIconName() keeps naming the one shown.
void SimulateRecordCellTableViewCell::setSateIconName(const QString &name) {
    m_sateIconName = name;
    sateIcon->setImage(Image::named(name, QSize(24, 24)));
}

// Expects a newly built cell, since nothing here puts the buy picture back after a sale.
void SimulateRecordCellTableViewCell::setDeal(const SimulateDealItem &deal) {
    // Only a sale changes the picture; any other kind keeps the buy picture the row starts with.
    if (ReplyCodes::as<ReplyCodes::OrderSide>(deal.amount_type) == ReplyCodes::OrderSide::Sale)
        setSateIconName(SaleIcon);
    nameLabel->setText(deal.fund_name);
    timeLabel->setText(
        Utils::formatTimeInterval(double(deal.create_date.toLongLong()), QStringLiteral("yyyy-MM-dd HH:mm")));
    amountLable->setText(deal.amount);
    stateLabel->setText(deal.confirm_status_name);
}
