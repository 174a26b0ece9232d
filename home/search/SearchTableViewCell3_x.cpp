/*
 * Builds a user row with a round portrait, a name and a follow button, and maps a follow state to
 * the button's words. The button starts without a title, so the code filling the row has to set
 * one.
 */
#include "home/search/SearchTableViewCell3_x.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"
#include "platform/ImageView.h"

SearchTableViewCell3_x::SearchTableViewCell3_x(QWidget *parent)
    : BaseCell(QStringLiteral("SearchTableViewCell3_x"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    potraitImageView = new ImageView(this);
    potraitImageView->setGeometry(15, 14, 45, 45);
    potraitImageView->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // Half of the 45-point side, which turns the square into a circle.
    potraitImageView->setCornerRadius(22.5);
    userNameLB = CellKit::label(this, QRect(72, 0, 200, 73), 15);
    userNameLB->setStyleSheet(QStringLiteral("color: #333333;"));
    addBtn = new Button(this);
    addBtn->setGeometry(CellKit::ScreenWidth - 15 - 64, 23, 64, 27);
    connect(addBtn, &Button::clicked, this, [this] { btnAction(addBtn); });
}

// Everything below 2, negative values included, offers to follow; values above 3 give an empty
// title.
QString SearchTableViewCell3_x::matchRightTitleInt(int isFollow) {
    if (isFollow < 2)
        return QStringLiteral("+关注");
    if (isFollow == 2)
        return QStringLiteral("已关注");
    if (isFollow == 3)
        return QStringLiteral("相互关注");
    return QString();
}
