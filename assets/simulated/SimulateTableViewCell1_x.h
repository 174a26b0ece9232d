#pragma once

#include "platform/TableViewCell.h"

#include <QLabel>

class GrayLabel;
class OrangeLabel;
class RedLabel;
struct SimulateFundModel;

// One fund of the simulated account: name and code, value, gain or loss, last-day profit, unconfirmed mark.
class SimulateTableViewCell1_x : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int RowHeight = 65;

    explicit SimulateTableViewCell1_x(QWidget *parent = nullptr);

    void setHolding(const SimulateFundModel &holding);

    QLabel *fundNameLB;
    GrayLabel *fundCodeLB;
    OrangeLabel *amountLB;
    RedLabel *gainLostLB;
    RedLabel *lastProfitLB;
    GrayLabel *unconfimLabel;
};
