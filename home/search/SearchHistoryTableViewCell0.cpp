/*
 * Lays out the fixed captions, divider and clear button of the history's first row, leaving the
 * band between the two captions free for the tags the controller adds as children.
 */
#include "home/search/SearchHistoryTableViewCell0.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"

SearchHistoryTableViewCell0::SearchHistoryTableViewCell0(QWidget *parent)
    : BaseCell(QStringLiteral("SearchHistoryTableViewCell0"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    CellKit::caption(this, QStringLiteral("热门搜索"), QRect(15, 10, 200, 25), 14, "333333");
    // The bottom 40 points, from 160 to 200, hold the history heading and the clear button.
    CellKit::hline(this, Height - 40);
    CellKit::caption(this, QStringLiteral("搜索历史"), QRect(15, Height - 40, 200, 40), 14, "333333");
    clearBtn = new Button(QStringLiteral("清空"), this);
    clearBtn->setFont(Fonts::system(13));
    clearBtn->setTitleColor(QColor(0x999999));
    clearBtn->setGeometry(CellKit::ScreenWidth - 15 - 50, Height - 40, 50, 40);
    connect(clearBtn, &Button::clicked, this, [this] { btnAction(clearBtn); });
}
