/*
 * Builds the dark block of totals for the held funds at fixed positions: the market value as a
 * large button title above the line, and three columns of caption and figure below it. Figures
 * start at "0.00" and are filled from outside through the getters.
 */
#include "assets/funds/MyFundHeadView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QLabel>

namespace {
QLabel *headCaption(QWidget *parent, const QString &text, const QRect &frame) {
    auto *label = new Label(text, parent);
    label->setFont(Fonts::system(12));
    label->setStyleSheet(QStringLiteral("color: #8a93a8;"));
    label->setGeometry(frame);
    return label;
}
} // namespace

MyFundHeadView::MyFundHeadView(QWidget *parent)
    : QWidget(parent) {
    resize(Window::Width, 140);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("282d3e")));
    setPalette(dark);
    const int w = Window::Width;
    headCaption(this, QStringLiteral("当前市值(元)"), QRect(15, 14, 120, 16));
    m_totalPriceButton = new Button(QStringLiteral("0.00"), this);
    m_totalPriceButton->setFont(Fonts::system(28));
    m_totalPriceButton->setTitleColor(Qt::white);
    m_totalPriceButton->setGeometry(15, 34, w - 30, 38);
    auto *line = new SepratorLineHorizontal(this);
    line->setStrokColor(Utils::getHexColor(QStringLiteral("5e6477")));
    line->setGeometry(0, 85, w, 1);
    // For a width of 375 a column is 125, so the figures start at 15, 140 and 265 and are 110
    // wide.
    const int column = w / 3;
    m_profitButton = new Button(this);
    // Spans the two profit columns and leaves the third out. It is made before the captions and
    // figures, so they are stacked above it. Its 54 from 86 down end at the view's height of 140.
    m_profitButton->setGeometry(0, 86, 2 * column, 54);
    headCaption(this, QStringLiteral("昨日收益(元)"), QRect(15, 94, column - 15, 16));
    headCaption(this, QStringLiteral("累计收益(元)"), QRect(column + 15, 94, column - 15, 16));
    // The one caption kept in a member, so that a page can reword it through waitTip().
    m_waitTip = headCaption(this, QStringLiteral("购买中(元)"), QRect(2 * column + 15, 94, column - 15, 16));
    m_lastProfitLabel = new RedLabel(this);
    m_countProfitLabel = new RedLabel(this);
    m_waitAmount = new Label(this);
    m_waitAmount->setStyleSheet(QStringLiteral("color: #fb9402;"));
    // The order of this list settles which column a figure stands in, and must match the captions
    // above.
    const QList<QLabel *> figures{m_lastProfitLabel, m_countProfitLabel, m_waitAmount};
    for (int i = 0; i < 3; ++i) {
        figures[i]->setFont(Fonts::system(16));
        figures[i]->setText(QStringLiteral("0.00"));
        figures[i]->setGeometry(i * column + 15, 113, column - 15, 20);
    }
}
