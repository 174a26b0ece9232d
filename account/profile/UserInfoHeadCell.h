#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class ImageView;

// The avatar row of the profile editor; the avatar itself is a button that shows it full screen.
class UserInfoHeadCell : public BaseCell {
    Q_OBJECT
public:
    explicit UserInfoHeadCell(QWidget *parent = nullptr);

    ImageView *headImg() const { return m_headImg; }
    Button *avatarButton() const { return m_avatarButton; }

private:
    ImageView *m_headImg;
    Button *m_avatarButton;
};
