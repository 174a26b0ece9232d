#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class ImageView;
class RedLabel;
struct SimulateDealItem;

// One simulated order of another user: buy or sale picture, fund, time, amount and state.
class SimulateRecordCellTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int RowHeight = 57;
    static const QString BuyIcon;
    static const QString SaleIcon;

    explicit SimulateRecordCellTableViewCell(QWidget *parent = nullptr);

    void setDeal(const SimulateDealItem &deal);
    QString sateIconName() const { return m_sateIconName; }

    ImageView *sateIcon;
    BlackLabel *nameLabel;
    GrayLabel *timeLabel;
    RedLabel *amountLable;
    GrayLabel *stateLabel;

private:
    void setSateIconName(const QString &name);

    QString m_sateIconName;
};
