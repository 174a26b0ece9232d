#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class ImageView;
class PercentLB;

// One manager of the fund: photo, name, tenure and the fund's return during it.
class ManagerInfoTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ManagerInfoTableViewCell(QWidget *parent = nullptr);

    // Loads the photo from `address`; an absent address leaves the placeholder.
    void setStrImageURL(const QString &address);

    ImageView *potraitImageView;
    BlackLabel *managerNameLB;
    GrayLabel *timeLB;
    PercentLB *rewardLB;
};
