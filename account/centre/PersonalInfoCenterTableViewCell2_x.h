#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class ImageView;

// A service row: title on the left, optional text and picture on the right.
class PersonalInfoCenterTableViewCell2_x : public TableViewCell {
    Q_OBJECT
public:
    explicit PersonalInfoCenterTableViewCell2_x(QWidget *parent = nullptr);

    BlackLabel *leftTitleLB() const { return m_leftTitleLB; }
    GrayLabel *rightTitleLB() const { return m_rightTitleLB; }
    ImageView *signImageView() const { return m_signImageView; }

private:
    BlackLabel *m_leftTitleLB;
    GrayLabel *m_rightTitleLB;
    ImageView *m_signImageView;
};
