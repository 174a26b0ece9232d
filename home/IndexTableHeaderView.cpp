/*
 * Builds a white header with a notice icon in its top left corner and a title that follows the
 * bottom edge on each resize.
 */
#include "home/IndexTableHeaderView.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/WhiteSurface.h"

IndexTableHeaderView::IndexTableHeaderView(QWidget *parent)
    : QWidget(parent) {
    WhiteSurface::apply(this);
    notiHintImageView = new ImageView(this);
    notiHintImageView->setAutoFillBackground(true);
    QPalette palette = notiHintImageView->palette();
    palette.setColor(QPalette::Window, QColor(0xfff9b8));
    notiHintImageView->setPalette(palette);
    notiHintImageView->setContentMode(ImageView::ContentMode::Center);
    notiHintImageView->setImage(Image::named(QStringLiteral("首页公告"), QSize(18, 18)));
    notiHintImageView->setGeometry(0, 0, NoticeHeight, NoticeHeight);
    // Hidden from the start, so it must be shown when there is a notice.
    notiHintImageView->hide();
    titleLB = CellKit::label(this, QRect(), 16);
    titleLB->setTextColor(QColor(0x333333));
}

void IndexTableHeaderView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Counted from the bottom, so the carousel's height doesn't matter: at height 225 the title
    // starts at 185.
    titleLB->setGeometry(15, height() - TitleHeight, width() - 30, TitleHeight);
}
