/*
 * Paints three titles by hand: two columns of fixed width are measured from the right edge and the
 * fund name gets the rest.
 */
#include "home/funds/AllMoneyFundHeaderView.h"

#include "platform/Fonts.h"

#include <QPainter>

AllMoneyFundHeaderView::AllMoneyFundHeaderView(QWidget *parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf9f9f9));
    setPalette(pal);
}

void AllMoneyFundHeaderView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(Fonts::system(13));
    painter.setPen(QColor(0x999999));
    // This width and the margin of 15 must match AllMoneyFundTableViewCell::resizeEvent, or the
    // titles slip off their figures. At a width of 375 the columns start at 15, 170 and 265, and
    // the last ends at 360.
    const int columnWidth = 95;
    painter.drawText(QRect(15, 0, width() - 2 * columnWidth - 30, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("基金名称"));
    painter.drawText(QRect(width() - 2 * columnWidth - 15, 0, columnWidth, height()), Qt::AlignCenter,
                     QStringLiteral("万份收益(元)"));
    painter.drawText(QRect(width() - columnWidth - 15, 0, columnWidth, height()), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("七日年化"));
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), QColor(0xdedede));
}
