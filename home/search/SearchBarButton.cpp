/*
 * Paints a look-alike of a search field by hand: white rounded box, magnifier, then the
 * placeholder. The constructor prepares the picture and font once, and paintEvent works from them
 * without calling the base painting.
 */
#include "home/search/SearchBarButton.h"

#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QIcon>
#include <QPainter>

namespace {
// Where a search field draws its magnifier, its picture of 14 points shown at 16, and begins its text.
constexpr int GlassInset = 7;
constexpr int GlassPicture = 14;
// QIcon may return a picture smaller than asked for; the target rectangle in paintEvent is what
// guarantees this size.
constexpr int GlassSize = 16;
constexpr int TextLeft = 32;
constexpr int TextRightMargin = 6;
} // namespace

SearchBarButton::SearchBarButton(const QString &placeholder, int cornerRadius, QWidget *parent)
    : Button(parent)
    , m_placeholder(placeholder)
    , m_glass(QIcon(Image::named(QStringLiteral("搜索放大镜"), QSize(GlassPicture, GlassPicture)))
                  .pixmap(QSize(GlassSize, GlassSize))) {
    setFont(Fonts::system(14));
    setCornerRadius(cornerRadius);
    // The placeholder is only painted, never set as button text, so a screen reader needs it as a
    // name.
    setAccessibleName(placeholder);
}

void SearchBarButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), cornerRadius(), cornerRadius());
    // The inset serves both axes, which centres the glass only at a height of 30: (30 - 16) / 2 =
    // 7.
    painter.drawPixmap(QRect(GlassInset, GlassInset, GlassSize, GlassSize), m_glass);
    const QRect text(TextLeft, 0, width() - TextLeft - TextRightMargin, height());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(m_placeholder, Qt::ElideRight, text.width()));
}
