#pragma once

#include "platform/TableViewCell.h"

class RedLabel;
struct SimulateAccount;

// The simulated account's summary: its value, last-day profit, month and total profit rates and the cash left.
class SimulateHeadCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int RowHeight = 205;

    explicit SimulateHeadCell(QWidget *parent = nullptr);

    void setAccount(const SimulateAccount &account);

    RedLabel *totalStateLB;
    RedLabel *lastProfitLB;
    RedLabel *monthProfitLB;
    RedLabel *totalProfitLB;
    RedLabel *availableBalanceLB;
};
