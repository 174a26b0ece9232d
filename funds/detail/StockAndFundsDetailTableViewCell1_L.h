#pragma once

#include "core/widgets/BaseCell.h"

class QLabel;

// The last row of a long market-phase list: unfolds or folds the list.
class StockAndFundsDetailTableViewCell1_L : public BaseCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetailTableViewCell1_L(QWidget *parent = nullptr);

    QLabel *drawImageView;
    Button *loadeMoreBtn;
};
