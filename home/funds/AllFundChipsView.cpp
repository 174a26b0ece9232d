/*
 * Places the chosen filter names as chips after a title and sizes the widget to fit them. The
 * static layout does the arithmetic without creating widgets; the constructor measures the title,
 * passes its right edge to layout and makes one button per returned frame.
 */
#include "home/funds/AllFundChipsView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

#include <cmath>

namespace {
constexpr qreal ChipHeight = 15;
constexpr qreal RowStep = 25;
constexpr qreal LastRowTop = 173;

qreal chipWidth(const QString &name) {
    return Utils::widthForText(name, 13, Fonts::system(12)) + 10;
}
} // namespace

AllFundChipsView::Layout AllFundChipsView::layout(const QStringList &names, qreal labelRight, qreal screenWidth) {
    Layout result;
    qreal x = labelRight + 10;
    qreal y = 10;
    for (const QString &name : names) {
        const qreal width = chipWidth(name);
        // With screenWidth 375 the limit is 360: a chip 60 wide at x 310 would reach 370, so it
        // moves to x 15, one row down. The first chip stays beside the title however wide it is.
        if (!result.frames.isEmpty() && x + width > screenWidth - 15) {
            x = 15;
            y += RowStep;
        }
        result.frames.append(QRectF(x, y, width, ChipHeight));
        x += width + 15;
        // Rows lie at y 10, 35 and so on to 160 and 185, so one chip at 185 ends the loop and the
        // height becomes 207.
        if (y > LastRowTop)
            break;
    }
    result.height = result.frames.isEmpty() ? 32 : int(std::lround(result.frames.last().y() + 22));
    return result;
}

AllFundChipsView::AllFundChipsView(const QStringList &names, int screenWidth, QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new GrayLabel(this)) {
    m_titleLabel->setFont(Fonts::system(12));
    m_titleLabel->setText(QStringLiteral("你选择了"));
    m_titleLabel->adjustSize();
    m_titleLabel->move(15, 12);
    const Layout placed = layout(names, 15 + m_titleLabel->width(), screenWidth);
    // Runs over the frames, not the names, as layout may have stopped early; frame i belongs to
    // name i.
    for (int i = 0; i < placed.frames.size(); ++i) {
        auto *chip = new Button(names.at(i), this);
        chip->setFont(Fonts::system(12));
        chip->setTitleColor(Utils::getHexColor(QStringLiteral("fb9402")));
        chip->setBorder(0.5, Utils::getHexColor(QStringLiteral("fb9402")));
        chip->setGeometry(placed.frames.at(i).toRect());
        m_chips.append(chip);
    }
    resize(screenWidth, placed.height);
}
