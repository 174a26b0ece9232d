#pragma once

#include <QWidget>

class Button;
class GrayLabel;
class ImageView;

// The signed-out header of the user centre: a welcome and the sign-in and sign-up buttons.
class UserCenterUnloginHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit UserCenterUnloginHeaderView(QWidget *parent = nullptr);

    Button *LoginButton() const { return m_LoginButton; }
    Button *RegistButton() const { return m_RegistButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_LoginButton;
    Button *m_RegistButton;
    ImageView *m_avatar;
    GrayLabel *m_welcome;
};
