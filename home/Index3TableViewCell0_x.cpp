/*
 * Builds a row of fixed height at absolute positions: a head with portrait, title, tag and time, a
 * dividing line, and three equal columns of figures with captions. The labels are public and are
 * filled from outside, except that the tag goes through setTag, since its box has to fit its text.
 */
#include "home/Index3TableViewCell0_x.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/RedLabel.h"
#include "platform/ImageView.h"

namespace {
// Integer division, so up to two pixels stay unused at the right. A screen width of 375 gives
// columns of 115, starting at 15, 130 and 245.
constexpr int Column = (CellKit::ScreenWidth - 30) / 3;
constexpr int ValueTop = 64;
} // namespace

Index3TableViewCell0_x::Index3TableViewCell0_x(QWidget *parent)
    : BaseCell(QStringLiteral("Index3TableViewCell0_x"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    potraitImageView = new ImageView(this);
    potraitImageView->setGeometry(15, 12, 40, 40);
    potraitImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Half the side of 40, which makes the portrait a circle.
    potraitImageView->setCornerRadius(20);
    titleLB = CellKit::label(this, QRect(65, 12, 170, 20), 15);
    titleLB->setStyleSheet(QStringLiteral("color: #333333;"));
    tagLB = CellKit::label(this, QRect(65, 35, 80, 16), 11, Qt::AlignCenter);
    tagLB->setStyleSheet(QStringLiteral("color: #fb9402; border: 0.5px solid #fb9402; border-radius: 2px;"));
    timeLB = CellKit::label(this, QRect(CellKit::ScreenWidth - 15 - 110, 12, 110, 20), 12,
                            Qt::AlignRight | Qt::AlignVCenter);
    timeLB->setStyleSheet(QStringLiteral("color: #999999;"));
    CellKit::hline(this, 58, 15, CellKit::ScreenWidth - 30);

    totalProfitLB = CellKit::label<RedLabel>(this, QRect(15, ValueTop, Column, 24), 18, Qt::AlignCenter);
    monthProfitLB = CellKit::label<RedLabel>(this, QRect(15 + Column, ValueTop, Column, 24), 18, Qt::AlignCenter);
    fellowBuyNumLB = CellKit::label(this, QRect(15 + 2 * Column, ValueTop, Column, 24), 18, Qt::AlignCenter);
    fellowBuyNumLB->setStyleSheet(QStringLiteral("color: #333333;"));
    const QStringList captions{QStringLiteral("总收益"), QStringLiteral("近一月"), QStringLiteral("跟买人数")};
    for (int i = 0; i < captions.size(); ++i)
        CellKit::caption(this, captions.at(i), QRect(15 + i * Column, ValueTop + 26, Column, 18), 12, "999999",
                         Qt::AlignCenter);
    CellKit::hline(this, Height - 1);
}

void Index3TableViewCell0_x::setTag(const QString &tag) {
    tagLB->setText(tag);
    tagLB->setVisible(!tag.isEmpty());
    // The extra 10 leaves 5 on either side of the centred text. An empty tag would still show as a
    // bordered box 10 wide, which is why it is hidden above.
    tagLB->resize(tagLB->fontMetrics().horizontalAdvance(tag) + 10, tagLB->height());
}
