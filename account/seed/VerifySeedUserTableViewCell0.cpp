/*
 * Paints a whole banner row by hand: a coloured ground, a picture on a white disc and two lines of
 * text beside it. No child widgets are involved, so every paint works the places out anew from the
 * row's current size. Since drawn text means nothing to a screen reader, the constructor gives the
 * same two strings as the accessible name.
 */
#include "account/seed/VerifySeedUserTableViewCell0.h"

#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QPainter>

namespace {
const QString Title = QStringLiteral("认证种子用户");
const QString Line = QStringLiteral("凭邀请码认证，抢先体验新功能");
} // namespace

VerifySeedUserTableViewCell0::VerifySeedUserTableViewCell0(QWidget *parent)
    : TableViewCell(QString(), parent) {
    setSeparatorVisible(false);
    // The words are drawn; a screen reader hears them as the row's name.
    setAccessibleName(QStringLiteral("%1 %2").arg(Title, Line));
}

void VerifySeedUserTableViewCell0::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Utils::getHexColor(QStringLiteral("53a3ed")));
    const int side = height() / 2;
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    // The disc is 8 larger than the picture and starts 4 further out, which leaves a white rim. At
    // a row height of 90 the picture is 45 wide at 24,22 and the disc 53 wide at 20,18.
    painter.drawEllipse(QRect(20, (height() - side) / 2 - 4, side + 8, side + 8));
    painter.drawPixmap(QRect(24, (height() - side) / 2, side, side),
                       Image::named(QStringLiteral("认证种子用户"), QSize(side, side)));
    // The disc ends at side + 28, so the text starts 16 to the right of it at any row height.
    const int left = side + 44;
    painter.setPen(Qt::white);
    painter.setFont(Fonts::boldSystem(18));
    // The two text boxes meet around the middle: at height 90 the title sits on 47 and the second
    // line hangs from 51.
    painter.drawText(QRect(left, 0, width() - left - 15, height() / 2 + 2), Qt::AlignLeft | Qt::AlignBottom, Title);
    painter.setFont(Fonts::system(13));
    painter.drawText(QRect(left, height() / 2 + 6, width() - left - 15, height() / 2 - 6), Qt::AlignLeft | Qt::AlignTop,
                     Line);
}
