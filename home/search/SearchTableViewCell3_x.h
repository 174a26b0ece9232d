#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class ImageView;
class QLabel;

// A user hit: portrait, nickname and the follow button.
class SearchTableViewCell3_x : public BaseCell {
    Q_OBJECT
public:
    explicit SearchTableViewCell3_x(QWidget *parent = nullptr);
    ImageView *potraitImageView = nullptr;
    QLabel *userNameLB = nullptr;
    Button *addBtn = nullptr;

    // The follow state's image name: "+关注" below 2, "已关注" for 2, "相互关注" for 3, none otherwise.
    static QString matchRightTitleInt(int isFollow);
};
