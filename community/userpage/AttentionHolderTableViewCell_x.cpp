/*
 * Draws one held fund as a row of fixed columns for a width of 375, with the name above the code
 * on the left. The constructor places the labels once, and fill formats the fund's values into
 * them.
 */
#include "community/userpage/AttentionHolderTableViewCell_x.h"

#include "community/userpage/RowLabels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"

AttentionHolderTableViewCell_x::AttentionHolderTableViewCell_x(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_fundNameLB(rowLabel<BlackLabel>(this, 15))
    , m_fundCodeLB(rowLabel<GrayLabel>(this, 12))
    , m_amountLB(rowLabel<OrangeLabel>(this, 14, Qt::AlignHCenter))
    , m_holdRationLB(rowLabel<BlackLabel>(this, 14, Qt::AlignHCenter))
    , m_lastProfitLB(rowLabel<RedLabel>(this, 14, Qt::AlignRight)) {
    // The columns meet without gaps: 15 to 165, 165 to 245, 245 to 295 and 295 to 360, which
    // leaves 15 free on the right.
    m_fundNameLB->setGeometry(15, 8, 150, 22);
    m_fundCodeLB->setGeometry(15, 32, 150, 18);
    m_amountLB->setGeometry(165, 0, 80, int(Height));
    m_holdRationLB->setGeometry(245, 0, 50, int(Height));
    m_lastProfitLB->setGeometry(295, 0, 65, int(Height));
}

void AttentionHolderTableViewCell_x::fill(const AttenHoldFundInfo &fund) {
    m_fundNameLB->setText(fund.fund_name);
    m_fundCodeLB->setText(fund.fund_code);
    m_amountLB->setText(Utils::toFormatPriceString(fund.amount));
    m_holdRationLB->setText(fund.hold_rate + u'%');
    m_lastProfitLB->setProfitText(fund.fund_last_profit);
}
