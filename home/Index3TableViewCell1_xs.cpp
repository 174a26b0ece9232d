/*
 * Lays out a recommended fund whose reason text may take several lines, with the recommender and
 * the critique button in a footer beneath it. The owner measures the reason with reasonHeight,
 * turns that into a row height with heightForReasonHeight and passes the same measure to
 * setRecommHeight, so that row and contents agree.
 */
#include "home/Index3TableViewCell1_xs.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <cmath>

namespace {
constexpr int ReasonWidth = CellKit::ScreenWidth - 30;
constexpr int FooterHeight = 40;
} // namespace

Index3TableViewCell1_xs::Index3TableViewCell1_xs(QWidget *parent)
    : BaseCell(QStringLiteral("Index3TableViewCell1_xs"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    fundNameLB = CellKit::label(this, QRect(15, 12, 210, 22), 16);
    fundNameLB->setStyleSheet(QStringLiteral("color: #333333;"));
    fundCodeLB = CellKit::label(this, QRect(15, 37, 60, 18), 12);
    fundCodeLB->setStyleSheet(QStringLiteral("color: #999999;"));
    feeRateLB = CellKit::label(this, QRect(78, 37, 80, 18), 12);
    feeRateLB->setStyleSheet(QStringLiteral("color: #fb9402;"));
    rangeLB = CellKit::label<RedLabel>(this, QRect(CellKit::ScreenWidth - 15 - 120, 10, 120, 28), 22,
                                       Qt::AlignRight | Qt::AlignVCenter);
    hintLB = CellKit::label(this, QRect(CellKit::ScreenWidth - 15 - 120, 38, 120, 18), 12,
                            Qt::AlignRight | Qt::AlignVCenter);
    hintLB->setStyleSheet(QStringLiteral("color: #999999;"));
    recommendLB =
        CellKit::label(this, QRect(15, ReasonTop, ReasonWidth, DefaultReasonHeight), 13, Qt::AlignLeft | Qt::AlignTop);
    recommendLB->setWordWrap(true);
    recommendLB->setStyleSheet(QStringLiteral("color: #666666;"));
    potraitImageView = new ImageView(this);
    potraitImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    potraitImageView->setCornerRadius(11);
    recommUserLB = CellKit::label(this, QRect(), 12);
    recommUserLB->setStyleSheet(QStringLiteral("color: #999999;"));
    critiqueBtn = new Button(QStringLiteral("看讨论"), this);
    critiqueBtn->setFont(Fonts::system(12));
    critiqueBtn->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    critiqueBtn->setImage(Image::named(QStringLiteral("评论"), QSize(14, 14)));
    connect(critiqueBtn, &Button::clicked, this, [this] { btnAction(critiqueBtn); });
    // Has to come last: it places the portrait, the recommender and the button, which must exist
    // by then.
    setRecommHeight(DefaultReasonHeight);
}

// Moves the footer along with the reason's lower edge. For the default height of 18 the footer
// starts at 66 + 18 + 8 = 92, the portrait sits at 92 + 9 - 4 = 97 and the button at 88.
void Index3TableViewCell1_xs::setRecommHeight(int height) {
    m_recommHeight = height;
    recommendLB->resize(ReasonWidth, height);
    const int footerTop = ReasonTop + height + 8;
    potraitImageView->setGeometry(15, footerTop + (FooterHeight - 22) / 2 - 4, 22, 22);
    recommUserLB->setGeometry(43, footerTop - 4, 200, FooterHeight - 8);
    critiqueBtn->setGeometry(CellKit::ScreenWidth - 15 - 70, footerTop - 4, 70, FooterHeight - 8);
}

// Measures with the label's own width and font size, which must be changed together with it. An
// empty reason still gets the default height, and fractions are rounded up so the last line is not
// cut.
int Index3TableViewCell1_xs::reasonHeight(const QString &reason) {
    if (reason.isEmpty())
        return DefaultReasonHeight;
    return int(std::ceil(Utils::heightForText(reason, ReasonWidth, Fonts::system(13))));
}

// Uses the same sum as setRecommHeight, with the footer added: 66 + 18 + 8 + 40 = 132 for the
// default reason.
int Index3TableViewCell1_xs::heightForReasonHeight(int reasonHeight) {
    return ReasonTop + reasonHeight + 8 + FooterHeight;
}
