/*
 * Builds a parentless panel, ScreenWidth by Height, whose picture and caption are placed by hand
 * around its centre.
 */
#include "assets/simulated/EmptyResultView.h"

#include "core/widgets/CellKit.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

QWidget *EmptyResultView::create(const QString &text) {
    auto *area = new QWidget;
    area->resize(ScreenWidth, Height);
    auto *picture = new Label(area);
    picture->setPixmap(Image::named(QStringLiteral("暂无结果.png"), QSize(130, 75)));
    const QPoint centre(ScreenWidth / 2, Height / 2);
    // Half of 130 by 75 comes off the centre (130 down), so the picture runs from 92 to 167, above
    // the text at 191.
    picture->setGeometry(centre.x() - 65, centre.y() - 38, 130, 75);
    caption(area, text, QRect(0, centre.y() + 75 - 14, ScreenWidth, 28), 18, "999999", Qt::AlignCenter);
    return area;
}
