/*
 * Lays out a dark panel, 140 high and as wide as the screen, with a large figure above a rule and
 * two smaller figures below it. Every position is fixed here, so a later resize moves nothing. The
 * figures start at zero, and the owner writes the real ones through the accessors.
 */
#include "assets/programmes/MyRichHeadView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Button.h"

using namespace CellKit;

MyRichHeadView::MyRichHeadView(QWidget *parent)
    : QWidget(parent) {
    resize(ScreenWidth, 140);
    // Qt paints the palette's Window colour behind a child widget only when auto fill is on.
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("282d3e")));
    setPalette(dark);
    caption(this, QStringLiteral("组合总市值(元)"), QRect(15, 14, 150, 16), 12, "8a93a8");
    m_totalPriceButton = new Button(QStringLiteral("0.00"), this);
    m_totalPriceButton->setFont(Fonts::system(28));
    m_totalPriceButton->setTitleColor(Qt::white);
    m_totalPriceButton->setGeometry(15, 34, ScreenWidth - 30, 38);
    auto *line = hline(this, 85);
    line->setStrokColor(Utils::getHexColor(QStringLiteral("5e6477")));
    const int column = ScreenWidth / 2;
    caption(this, QStringLiteral("昨日收益(元)"), QRect(15, 94, column - 15, 16), 12, "8a93a8");
    caption(this, QStringLiteral("累计收益(元)"), QRect(column + 15, 94, column - 60, 16), 12, "8a93a8");
    m_lastProfitLabel = label(this, QRect(15, 113, column - 15, 20), 16);
    m_countProfitLabel = label(this, QRect(column + 15, 113, column - 60, 20), 16);
    for (QLabel *figure : {m_lastProfitLabel, m_countProfitLabel}) {
        figure->setText(QStringLiteral("0.00"));
        figure->setStyleSheet(QStringLiteral("color: white;"));
    }
    // Created after the labels, the button lies on top where they overlap: they end 45 before the
    // right edge, it begins 70 before it.
    m_profitButton = new Button(QStringLiteral("明细 ›"), this);
    m_profitButton->setFont(Fonts::system(13));
    m_profitButton->setTitleColor(Utils::getHexColor(QStringLiteral("c1cdd9")));
    m_profitButton->setGeometry(ScreenWidth - 70, 100, 60, 30);
}
