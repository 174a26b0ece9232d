#pragma once

#include "core/widgets/BaseFooterView.h"

class Button;
class ImageView;

// The movements page's title: the current type's name with an arrow, a tap opening the type menu.
class MoneyDetailTitleView : public BaseFooterView {
    Q_OBJECT
public:
    explicit MoneyDetailTitleView(QWidget *parent = nullptr);

    Button *titleBtn() const { return m_titleBtn; }
    ImageView *arrowImgView() const { return m_arrowImgView; }
    // Turns the arrow: 0° points up (menu open), 180° down.
    void setArrowAngle(int degrees);
    int arrowAngle() const { return m_arrowAngle; }
    void titltBtnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_titleBtn;
    ImageView *m_arrowImgView;
    int m_arrowAngle = 0;
};
