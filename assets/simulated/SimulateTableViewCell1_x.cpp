/*
 * Shows one holding on two lines: name, value and profit rate above; code, unconfirmed mark, value
 * caption and last-day profit below. The constructor sets positions and fixed texts, and
 * setHolding rewrites everything that depends on the holding, so a reused row keeps nothing of the
 * fund it showed before.
 */
#include "assets/simulated/SimulateTableViewCell1_x.h"

#include "assets/simulated/SimulateModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"

using namespace CellKit;

const QString SimulateTableViewCell1_x::Identifier = QStringLiteral("SimulateTableViewCell1_x");

SimulateTableViewCell1_x::SimulateTableViewCell1_x(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , fundNameLB(label(this, QRect(15, 12, 150, 22), 15))
    , fundCodeLB(label<GrayLabel>(this, QRect(15, 34, 70, 18), 12))
    , amountLB(label<OrangeLabel>(this, QRect(165, 12, 95, 22), 15, Qt::AlignRight | Qt::AlignVCenter))
    , gainLostLB(label<RedLabel>(this, QRect(270, 12, 90, 22), 15, Qt::AlignRight | Qt::AlignVCenter))
    , lastProfitLB(label<RedLabel>(this, QRect(270, 34, 90, 18), 12, Qt::AlignRight | Qt::AlignVCenter))
    , unconfimLabel(label<GrayLabel>(this, QRect(85, 34, 80, 18), 12)) {
    fundNameLB->setStyleSheet(QStringLiteral("color: #333333;"));
    // The text never changes; setHolding only shows or hides it.
    unconfimLabel->setText(QStringLiteral("含未确认"));
    caption(this, QStringLiteral("市值(元)"), QRect(165, 34, 95, 18), 12, "999999", Qt::AlignRight | Qt::AlignVCenter);
    // RowHeight - 1 is 64, the row's last line of pixels.
    hline(this, RowHeight - 1, 15, ScreenWidth - 15);
    setAttribute(Qt::WA_StyledBackground);
}

void SimulateTableViewCell1_x::setHolding(const SimulateFundModel &holding) {
    fundNameLB->setText(holding.fund_name);
    fundCodeLB->setText(QStringLiteral("(%1)").arg(holding.fund_code));
    amountLB->setText(Utils::toFormatPriceString(holding.amount));
    gainLostLB->setText(holding.profit_rate);
    // Works on the text just set, so it must follow setText; the same holds for the profit below.
    gainLostLB->toPercentLable();
    lastProfitLB->setText(holding.fund_last_profit);
    lastProfitLB->toProfitLableWihtZeroColor(QColor(0x33, 0x33, 0x33));
    // Set both ways because rows are reused: "12.5" shows the mark, while "0.00" or an empty text
    // hides it.
    unconfimLabel->setVisible(holding.isUnconfirmed());
}
