/*
 * Builds a fixed head with an icon and a line of text, centred from Window::Width once in the
 * constructor; with no resizeEvent() here, the children keep that geometry if the widget is later
 * given another width.
 */
#include "trading/result/WebSucessHeadView.h"

#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"

WebSucessHeadView::WebSucessHeadView(QWidget *parent)
    : QWidget(parent) {
    WhiteSurface::apply(this);
    resize(Window::Width, Height);
    auto *icon = new ImageView(this);
    icon->setGeometry((Window::Width - 60) / 2, 30, 60, 60);
    icon->setImage(Image::named(QStringLiteral("成功.png"), QSize(60, 60)));
    auto *tip = new Label(QStringLiteral("恭喜您,实名认证成功!"), this);
    tip->setGeometry(0, 100, Window::Width, 30);
    tip->setAlignment(Qt::AlignCenter);
    tip->setFont(Fonts::system(18));
    tip->setStyleSheet(QStringLiteral("color: #3fae30;"));
}
