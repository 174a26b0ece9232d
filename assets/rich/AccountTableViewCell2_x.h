/*
 * Gives other code direct access to the labels of a programme row, so it can replace the fixed
 * text they start with. The constructor sets all eight pointers. The caption above the last day's
 * profit has no accessor, because the constructor builds it without keeping a pointer.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class OrangeLabel;
class PercentLB;

// A programme row of the account overview, showing what its layout holds.
class AccountTableViewCell2_x : public TableViewCell {
    Q_OBJECT
public:
    explicit AccountTableViewCell2_x(QWidget *parent = nullptr);

    BlackLabel *fundNameLB() const { return m_fundNameLB; }
    GrayLabel *fundCodeLB() const { return m_fundCodeLB; }
    OrangeLabel *amountLB() const { return m_amountLB; }
    GrayLabel *hintLB1() const { return m_hintLB1; }
    GrayLabel *hintLB2() const { return m_hintLB2; }
    BlackLabel *totalMarketValueLB() const { return m_totalMarketValueLB; }
    PercentLB *collectionProfitLB() const { return m_collectionProfitLB; }
    PercentLB *lastDayProfitLB() const { return m_lastDayProfitLB; }

private:
    BlackLabel *m_fundNameLB;
    GrayLabel *m_fundCodeLB;
    OrangeLabel *m_amountLB;
    GrayLabel *m_hintLB1;
    GrayLabel *m_hintLB2;
    BlackLabel *m_totalMarketValueLB;
    PercentLB *m_collectionProfitLB;
    PercentLB *m_lastDayProfitLB;
};
