#pragma once

#include "platform/TableViewCell.h"

class PercentLB;
class QLabel;

// A money fund: name over code, income per ten thousand units and the seven-day annualised yield.
class AllMoneyFundTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit AllMoneyFundTableViewCell(QWidget *parent = nullptr);

    QLabel *titleLB() const { return m_titleLB; }
    QLabel *subTitleLB() const { return m_subTitleLB; }
    QLabel *wanProfitLB() const { return m_wanProfitLB; }
    PercentLB *sevenToYearProfitLB() const { return m_sevenToYearProfitLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLB;
    QLabel *m_subTitleLB;
    QLabel *m_wanProfitLB;
    PercentLB *m_sevenToYearProfitLB;
};
