#pragma once

#include "platform/TableViewCell.h"

class PercentLB;
class QLabel;
class RedLabel;

// A held fund's row: shares, accumulated profit, the latest net value with its date and its last change. The
// simulated-account pages fill it too.
class FundDetailTableCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDetailTableCell(QWidget *parent = nullptr);

    QLabel *shareLabel() const { return m_shareLabel; }
    RedLabel *countAmountLabe() const { return m_countAmountLabe; }
    QLabel *fundNetLabel() const { return m_fundNetLabel; }
    PercentLB *lastRiseLabel() const { return m_lastRiseLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *dayYearLabel() const { return m_dayYearLabel; }

private:
    QLabel *m_shareLabel;
    RedLabel *m_countAmountLabe;
    QLabel *m_fundNetLabel;
    PercentLB *m_lastRiseLabel;
    QLabel *m_timeLabel;
    QLabel *m_dayYearLabel;
};
