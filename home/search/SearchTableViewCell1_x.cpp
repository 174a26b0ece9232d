#include "home/search/SearchTableViewCell1_x.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"
#include "platform/Image.h"

SearchTableViewCell1_x::SearchTableViewCell1_x(QWidget *parent)
    : BaseCell(QStringLiteral("SearchTableViewCell1_x"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("SearchTableViewCell1_x { background: white; }"));
    titleLB = CellKit::label(this, QRect(15, 12, 290, 22), 15);
    titleLB->setStyleSheet(QStringLiteral("color: #333333;"));
    descriptionLB = CellKit::label(this, QRect(15, 38, 290, 20), 12);
    descriptionLB->setStyleSheet(QStringLiteral("color: #999999;"));
    addBtn = new Button(this);
    addBtn->setGeometry(CellKit::ScreenWidth - 15 - 30, 21, 30, 30);
    addBtn->setBackgroundImage(Image::named(QStringLiteral("搜索添加-icon"), QSize(30, 30)), Button::Normal);
    addBtn->setBackgroundImage(Image::named(QStringLiteral("搜索添加-点击-icon"), QSize(30, 30)), Button::Selected);
    // Ticked while the hit is on the watch list.
    addBtn->setTick(QStringLiteral("加自选"));
    connect(addBtn, &Button::clicked, this, [this] { btnAction(addBtn); });
}
