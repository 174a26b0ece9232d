/*
 * Places a 70-pixel picture in a fixed-height strip; the owning screen centres it.
 */
#include "account/wechat/WxRegistHeadView.h"

#include "platform/ImageView.h"

WxRegistHeadView::WxRegistHeadView(QWidget *parent)
    : QWidget(parent)
    , m_headIcon(new ImageView(this)) {
    setFixedHeight(Height);
    m_headIcon->setGeometry(0, 25, 70, 70);
}
