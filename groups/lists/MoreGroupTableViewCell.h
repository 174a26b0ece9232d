#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class ImageView;
class RedLabel;

// A group card: its round picture, total profit and follow button.
class MoreGroupTableViewCell : public BaseCell {
    Q_OBJECT
public:
    static constexpr int RowHeight = 100;
    static constexpr int PictureRadius = 35;

    explicit MoreGroupTableViewCell(QWidget *parent = nullptr);

    ImageView *hintImageView = nullptr;
    RedLabel *totalProfitLB = nullptr;
    Button *attentionBtn = nullptr;
};
