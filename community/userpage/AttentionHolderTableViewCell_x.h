#pragma once

#include "community/models/AttenHoldeInfo.h"
#include "core/widgets/BaseCell.h"

class BlackLabel;
class GrayLabel;
class OrangeLabel;
class RedLabel;

// One held fund: name and code, amount, share of the portfolio and last day's profit.
class AttentionHolderTableViewCell_x : public TableViewCell {
    Q_OBJECT
public:
    static constexpr qreal Height = 60;
    explicit AttentionHolderTableViewCell_x(QWidget *parent = nullptr);
    void fill(const AttenHoldFundInfo &fund);
    BlackLabel *holdRationLB() const { return m_holdRationLB; }

private:
    BlackLabel *m_fundNameLB;
    GrayLabel *m_fundCodeLB;
    OrangeLabel *m_amountLB;
    BlackLabel *m_holdRationLB;
    RedLabel *m_lastProfitLB;
};
