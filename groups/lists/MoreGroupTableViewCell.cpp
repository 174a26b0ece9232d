/*
 * Builds a group card from fixed frames: picture at the left, texts in the middle, follow button
 * at the right. The profit and captions are sample texts set once. A click on the button is passed
 * on to the inherited btnAction, so the card itself keeps no follow state.
 */
#include "groups/lists/MoreGroupTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

using namespace CellKit;

MoreGroupTableViewCell::MoreGroupTableViewCell(QWidget *parent)
    : BaseCell(QStringLiteral("MoreGroupTableViewCell"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    hintImageView = new ImageView(this);
    hintImageView->setGeometry(15, 15, 70, 70);
    hintImageView->setImage(Image::named(QStringLiteral("组合卡片"), QSize(70, 70)));
    // The picture is clipped to a rounded square, a circle at this size.
    hintImageView->setCornerRadius(PictureRadius);

    caption(this, QStringLiteral("稳中求进 · 股债均衡"), QRect(100, 18, 170, 22), 15, "333333");
    caption(this, QStringLiteral("近一年收益"), QRect(100, 58, 70, 22), 12);
    totalProfitLB = label<RedLabel>(this, QRect(170, 54, 110, 28), 20);
    totalProfitLB->setText(QStringLiteral("+23.58%"));
    attentionBtn = new Button(QStringLiteral("+关注"), this);
    // Ends 15 before the right edge and is centred in the row: (100 - 28) / 2 = 36.
    attentionBtn->setGeometry(ScreenWidth - 15 - 64, 36, 64, 28);
    attentionBtn->setFont(Fonts::system(13));
    attentionBtn->setTitleColor(QColor(QStringLiteral("#53a3ed")));
    attentionBtn->setBorder(1, QColor(QStringLiteral("#53a3ed")));
    attentionBtn->setCornerRadius(4);
    // With the cell as context object, the connection ends when the cell is destroyed.
    connect(attentionBtn, &Button::clicked, this, [this] { btnAction(attentionBtn); });
    hline(this, RowHeight - 1);
}
