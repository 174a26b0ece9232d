#pragma once

#include "community/models/AttenHoldeInfo.h"
#include "core/widgets/BaseCell.h"

class GrayLabel;
class RedLabel;

// The portfolio summary: when it was started, total return, last day's profit, last month's return.
class AttentionHolderTableViewCell0 : public BaseCell {
    Q_OBJECT
public:
    static constexpr qreal Height = 90;
    explicit AttentionHolderTableViewCell0(QWidget *parent = nullptr);
    void fill(const AttenHoldeInfo &info);
    GrayLabel *timeLB() const { return m_timeLB; }
    RedLabel *totalProfitLB() const { return m_totalProfitLB; }

private:
    GrayLabel *m_timeLB;
    RedLabel *m_totalProfitLB;
    RedLabel *m_lastProfitLB;
    RedLabel *m_recentMonthProfitLB;
};
