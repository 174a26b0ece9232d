/*
 * Gives other code direct access to the labels of a fund row, so it can replace the fixed text
 * they start with. The constructor sets all six pointers, which is why the accessors return them
 * without a null check.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class OrangeLabel;
class RedLabel;

// A fund row of the account overview, showing what its layout holds.
class AccountTableViewCell1_x : public TableViewCell {
    Q_OBJECT
public:
    explicit AccountTableViewCell1_x(QWidget *parent = nullptr);

    BlackLabel *fundNameLB() const { return m_fundNameLB; }
    GrayLabel *fundCodeLB() const { return m_fundCodeLB; }
    RedLabel *lastDayProfitLB() const { return m_lastDayProfitLB; }
    OrangeLabel *amountLB() const { return m_amountLB; }
    GrayLabel *hintLB1() const { return m_hintLB1; }
    GrayLabel *hintLB2() const { return m_hintLB2; }

private:
    BlackLabel *m_fundNameLB;
    GrayLabel *m_fundCodeLB;
    RedLabel *m_lastDayProfitLB;
    OrangeLabel *m_amountLB;
    GrayLabel *m_hintLB1;
    GrayLabel *m_hintLB2;
};
