/*
 * Builds the history heading row once, in its constructor, and passes clicks on its button to the
 * cell's btnAction.
 */
#include "home/search/FundSearchHistoryTableViewCell0.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"

FundSearchHistoryTableViewCell0::FundSearchHistoryTableViewCell0(QWidget *parent)
    : BaseCell(QStringLiteral("FundSearchHistoryTableViewCell0"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    CellKit::caption(this, QStringLiteral("搜索历史"), QRect(15, 0, 200, Height), 14, "333333");
    clearBtn = new Button(QStringLiteral("清空"), this);
    clearBtn->setFont(Fonts::system(13));
    clearBtn->setTitleColor(QColor(0x999999));
    // The button ends 15 short of the right edge: a ScreenWidth of 375 puts it at x 310.
    clearBtn->setGeometry(CellKit::ScreenWidth - 15 - 50, 0, 50, Height);
    connect(clearBtn, &Button::clicked, this, [this] { btnAction(clearBtn); });
}
