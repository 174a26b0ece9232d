/*
 * Paints a picture with a title and a line of text beneath it, without child widgets; each item's
 * position follows from the one above, so the three margins and the width settle the whole layout.
 */
#include "account/risk/VentureTableViewCell.h"

#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QPainter>

namespace {
const QString Title = QStringLiteral("了解自己的风险承受能力");
const QString Line = QStringLiteral("完成11道题的测评,我们会为您匹配适合的基金产品");
} // namespace

VentureTableViewCell::VentureTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent) {
    setSeparatorVisible(false);
    // The words are drawn; a screen reader hears them as the row's name.
    setAccessibleName(QStringLiteral("%1 %2").arg(Title, Line));
}

// The margins are stored unclamped: the two side ones together must stay below the cell's width,
// or the picture has no area.
void VentureTableViewCell::setConstraints(int leading, int trailing, int top) {
    m_leading = leading;
    m_trailing = trailing;
    m_top = top;
    update();
}

void VentureTableViewCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Utils::getHexColor(QStringLiteral("f5f5f5")));
    const int side = width() - m_leading - m_trailing;
    // The picture is 4:3. With width 375 and the default margins it is 235 by 176 and spans 50 to
    // 225, as bottom() is the last row inside, so the title starts at 245.
    const QRect picture(m_leading, m_top, side, side * 3 / 4);
    painter.drawPixmap(picture, Image::named(QStringLiteral("风险测评-插图"), picture.size()));
    painter.setPen(Utils::getHexColor(QStringLiteral("333333")));
    painter.setFont(Fonts::boldSystem(17));
    const QRect title(0, picture.bottom() + 20, width(), 26);
    painter.drawText(title, Qt::AlignCenter, Title);
    painter.setPen(Utils::getHexColor(QStringLiteral("999999")));
    painter.setFont(Fonts::system(13));
    painter.drawText(QRect(30, title.bottom() + 8, width() - 60, 44), Qt::AlignHCenter | Qt::TextWordWrap, Line);
}
