#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class OrangeLabel;
class PercentLB;
class QLabel;

// One programme in the programme lists: name, introduction, three rates with captions, the minimum amount and a
// badge for the recommended holding horizon. The lists fill it.
class IndexTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int RowHeight = 147;

    explicit IndexTableViewCell(QWidget *parent = nullptr);

    // "1" short, "2" medium, "3" long; anything else keeps the badge shown before.
    void setDeadline(const QString &deadline);

    QLabel *caseIcon;
    BlackLabel *nameLabel;
    GrayLabel *introLabel;
    PercentLB *oneMothProfitLabel;
    PercentLB *sixMonthProfitLabel;
    PercentLB *oneYearProfitLabel;
    GrayLabel *oneMonthIdentLabel;
    GrayLabel *sixMonthIdentLabel;
    GrayLabel *oneYearIdentLabel;
    OrangeLabel *minPriceLB;
};
