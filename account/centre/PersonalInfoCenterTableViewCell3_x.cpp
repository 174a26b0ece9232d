/*
 * Paints the whole banner in paintEvent, without child widgets: first the picture, scaled to fill
 * the cell, then two lines of white text over it. The order matters, as the picture would cover
 * text drawn earlier.
 */
#include "account/centre/PersonalInfoCenterTableViewCell3_x.h"

#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QPainter>

namespace {
const QString Title = QStringLiteral("邀请好友");
const QString Line = QStringLiteral("与达人共享财富盛宴，邀请好友一起买基金");
} // namespace

PersonalInfoCenterTableViewCell3_x::PersonalInfoCenterTableViewCell3_x(QWidget *parent)
    : TableViewCell(QString(), parent) {
    setSeparatorVisible(false);
    // The words are drawn on the picture; a screen reader hears them as the row's name.
    setAccessibleName(QStringLiteral("%1 %2").arg(Title, Line));
}

void PersonalInfoCenterTableViewCell3_x::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(rect(), Image::named(QStringLiteral("邀请好友横幅"), size()));
    painter.setPen(Qt::white);
    painter.setFont(Fonts::boldSystem(17));
    // In a cell 70 high the title gets 12 to 34 and the line below it 36 to 58, so they do not
    // overlap.
    painter.drawText(rect().adjusted(20, 12, 0, -36), Qt::AlignLeft | Qt::AlignVCenter, Title);
    painter.setFont(Fonts::system(12));
    painter.drawText(rect().adjusted(20, 36, 0, -12), Qt::AlignLeft | Qt::AlignVCenter, Line);
}
