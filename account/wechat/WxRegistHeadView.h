#pragma once

#include <QWidget>

class ImageView;

// The WeChat sign-up header: the WeChat picture of the user.
class WxRegistHeadView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 120;

    explicit WxRegistHeadView(QWidget *parent = nullptr);

    ImageView *headIcon() const { return m_headIcon; }

private:
    ImageView *m_headIcon;
};
