#pragma once

#include "core/widgets/BaseCell.h"

class ImageView;
class QLabel;
class RedLabel;

// A recommended programme: its owner, tag and age, total and last-month change, and its follow-buyers.
class Index3TableViewCell0_x : public BaseCell {
    Q_OBJECT
public:
    static constexpr int Height = 118;

    explicit Index3TableViewCell0_x(QWidget *parent = nullptr);

    ImageView *potraitImageView = nullptr;
    QLabel *titleLB = nullptr;
    QLabel *tagLB = nullptr;
    RedLabel *totalProfitLB = nullptr;
    RedLabel *monthProfitLB = nullptr;
    QLabel *timeLB = nullptr;
    QLabel *fellowBuyNumLB = nullptr;

    void setTag(const QString &tag);
};
