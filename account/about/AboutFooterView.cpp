/*
 * Places a centred picture above a caption by hand: the constructor fixes the height, and
 * resizeEvent positions both children for the width the view is given. The picture itself is set
 * from outside through qrcode().
 */
#include "account/about/AboutFooterView.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"

namespace {
constexpr int QrSide = 140;
}

AboutFooterView::AboutFooterView(QWidget *parent)
    : QWidget(parent)
    , m_qrcode(new ImageView(this)) {
    auto *caption = new GrayLabel(this);
    caption->setFont(Fonts::system(13));
    caption->setAlignment(Qt::AlignCenter);
    caption->setText(QStringLiteral("扫一扫，关注Orbelune官方微信"));
    m_caption = caption;
    m_qrcode->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    // 30 + 140 + 40 = 210: the caption takes 180 to 200, which leaves 10 below it.
    setFixedHeight(30 + QrSide + 40);
}

void AboutFooterView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_qrcode->setGeometry((width() - QrSide) / 2, 30, QrSide, QrSide);
    m_caption->setGeometry(0, 30 + QrSide + 10, width(), 20);
}
