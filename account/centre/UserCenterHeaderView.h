#pragma once

#include <QWidget>

class BlackLabel;
class GrayLabel;
class ImageView;

// The signed-in header of the user centre: the round avatar, the name and the total assets.
class UserCenterHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit UserCenterHeaderView(QWidget *parent = nullptr);

    ImageView *headImage() const { return m_headImage; }
    BlackLabel *nameLable() const { return m_nameLable; }
    BlackLabel *amountLabel() const { return m_amountLabel; }

private:
    ImageView *m_headImage;
    BlackLabel *m_nameLable;
    BlackLabel *m_amountLabel;
};
