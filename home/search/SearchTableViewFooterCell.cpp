/*
 * Lays a button over a caption of the same rectangle, centred in the row, and passes the button's
 * click with the button itself to btnAction.
 */
#include "home/search/SearchTableViewFooterCell.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"

namespace {
constexpr int ButtonWidth = 160;
}

SearchTableViewFooterCell::SearchTableViewFooterCell(QWidget *parent)
    : BaseCell(QStringLiteral("SearchTableViewFooterCell"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    moreLB = CellKit::caption(this, QStringLiteral("更多相关基金"), QRect(), 13, "4a91d3", Qt::AlignCenter);
    moreLB->setAttribute(Qt::WA_TransparentForMouseEvents);
    moreBtn = new Button(this);
    connect(moreBtn, &Button::clicked, this, [this] { btnAction(moreBtn); });
}

void SearchTableViewFooterCell::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    // A row 360 wide puts both at x = 100, ending at 260.
    const QRect centre((width() - ButtonWidth) / 2, 0, ButtonWidth, height());
    moreLB->setGeometry(centre);
    moreBtn->setGeometry(centre);
}
