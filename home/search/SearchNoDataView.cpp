/*
 * Paints an icon and a message for an empty result, placing both from the current width at each
 * paint, so they stay centred when the view is resized.
 */
#include "home/search/SearchNoDataView.h"

#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QPainter>

const QString SearchNoDataView::Message = QStringLiteral("没有找到相关的基金、组合或用户");

SearchNoDataView::SearchNoDataView(QWidget *parent)
    : QWidget(parent) {
    // Mouse events pass through to the widgets underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The words it draws, for a screen reader.
    setAccessibleName(Message);
}

void SearchNoDataView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPixmap icon = Image::named(QStringLiteral("no_data"), QSize(80, 80));
    const QRect iconRect((width() - 80) / 2, 110, 80, 80);
    painter.drawPixmap(iconRect, icon);
    painter.setPen(Qt::white);
    painter.setFont(Fonts::system(15));
    // The icon covers 110 to 189, so the text band starts at 205 and spans the full width for
    // centring.
    painter.drawText(QRect(0, iconRect.bottom() + 16, width(), 24), Qt::AlignCenter, Message);
}
