/*
 * Declares a row whose parts are created once in the constructor as children of the cell. They
 * live as long as the cell does, so code that uses the accessors must not delete them.
 */
#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class ImageView;

// The personal row of the "我的" tab: avatar, nickname, motto, and the seed-user badge button.
class PersonalInfoCenterTableViewCell0_0 : public BaseCell {
    Q_OBJECT
public:
    // Follows on from tags 100 to 102 of the counts row, whose presses reach the same handler.
    static constexpr int SeedUserTag = 103;

    explicit PersonalInfoCenterTableViewCell0_0(QWidget *parent = nullptr);

    ImageView *potraintImageView() const { return m_potraintImageView; }
    BlackLabel *userNameLB() const { return m_userNameLB; }
    GrayLabel *descLB() const { return m_descLB; }
    Button *dianButton() const { return m_dianButton; }
    ImageView *signImageView() const { return m_signImageView; }

private:
    ImageView *m_potraintImageView;
    BlackLabel *m_userNameLB;
    GrayLabel *m_descLB;
    Button *m_dianButton;
    ImageView *m_signImageView;
};
