#pragma once

#include "platform/TableViewCell.h"

class PercentLB;
class QLabel;
struct MoreAllFundInfo;

// The sideways block of the all-funds table: eight figures of one fund across 661 points.
class AllFundRightTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int Width = 661;

    explicit AllFundRightTableViewCell(QWidget *parent = nullptr);

    QLabel *unitPureValueLB() const { return m_unitPureValueLB; }
    PercentLB *histYearProfitLB() const { return m_histYearProfitLB; }
    QLabel *maxWithDrawLB() const { return m_maxWithDrawLB; }
    QLabel *monthProfitRateLB() const { return m_monthProfitRateLB; }
    PercentLB *latest1MonthLB() const { return m_latest1MonthLB; }
    PercentLB *latest3MonthLB() const { return m_latest3MonthLB; }
    PercentLB *latest6MonthLB() const { return m_latest6MonthLB; }
    PercentLB *latest1YearLB() const { return m_latest1YearLB; }

    void setFund(const MoreAllFundInfo &fund);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_unitPureValueLB;
    PercentLB *m_histYearProfitLB;
    QLabel *m_maxWithDrawLB;
    QLabel *m_monthProfitRateLB;
    PercentLB *m_latest1MonthLB;
    PercentLB *m_latest3MonthLB;
    PercentLB *m_latest6MonthLB;
    PercentLB *m_latest1YearLB;
    bool m_highlighted = false;
};
