/*
 * Lays out a chart pager with four period buttons beneath it; a click passes the button to
 * btnAction(), and its tag is its place in the list.
 */
#include "funds/detail/StockAndFundsDetail2TrendView1.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/PagingScrollView.h"
#include "platform/TabStrip.h"

StockAndFundsDetail2TrendView1::StockAndFundsDetail2TrendView1(QWidget *parent)
    : BaseTableHeaderView(parent)
    , trendScrollContainer(new PagingScrollView(this)) {
    trendScrollContainer->setGeometry(0, 0, CellKit::ScreenWidth, ChartHeight);
    const QStringList titles{QStringLiteral("近1月"), QStringLiteral("近3月"), QStringLiteral("近6月"),
                             QStringLiteral("近1年")};
    const int width = 62;
    // Five equal gaps surround the four buttons, rounded down to whole pixels: a width of 375
    // gives (375 - 248) / 5 = 25, so they start at 25, 112, 199 and 286.
    const int gap = (CellKit::ScreenWidth - 4 * width) / 5;
    // The periods are tabs of the chart: a screen reader hears them as a strip of tabs, the chosen one selected.
    auto *strip = new TabStrip(this);
    strip->setGeometry(0, ChartHeight + 15, CellKit::ScreenWidth, 26);
    QList<Button *> made;
    for (int tag = 0; tag < titles.size(); ++tag) {
        auto *button = new Button(titles.at(tag), strip);
        button->setTag(tag);
        button->setAccessibleRole(QAccessible::PageTab);
        button->setFont(Fonts::system(13));
        button->setTitleColor(QColor(0x53a3ed));
        button->setGeometry(gap + tag * (width + gap), 0, width, 26);
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
        made.append(button);
    }
    // The named pointers follow the order of titles, so btn1 has tag 0 and btn4 tag 3.
    btn1 = made.at(0);
    btn2 = made.at(1);
    btn3 = made.at(2);
    btn4 = made.at(3);
}
