#include "account/centre/PersonalInfoCenterTableViewCell3_x.h"

#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QPainter>

PersonalInfoCenterTableViewCell3_x::PersonalInfoCenterTableViewCell3_x(QWidget *parent)
    : TableViewCell(QString(), parent) {
    setSeparatorVisible(false);
}

void PersonalInfoCenterTableViewCell3_x::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(rect(), Image::named(QStringLiteral("邀请好友横幅"), size()));
    painter.setPen(Qt::white);
    painter.setFont(Fonts::boldSystem(17));
    painter.drawText(rect().adjusted(20, 12, 0, -36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("邀请好友"));
    painter.setFont(Fonts::system(12));
    painter.drawText(rect().adjusted(20, 36, 0, -12), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("与达人共享财富盛宴，邀请好友一起买基金"));
}
