/*
 * Builds the dark block of figures that opens a held fund's page, at fixed positions in two
 * halves: a large figure above the line and a small one below it on either side. Figures start at
 * "0.00" and a page fills them through the getters, captions included. Nothing here lays the
 * children out again, so the sizes taken from Window::Width in the constructor stay.
 */
#include "assets/funds/MyFoundDetailHeadView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QLabel>

namespace {
// The labels lie over the two halves' buttons: a tap on them is the button's.
QLabel *text(QWidget *parent, const QString &value, int pixelSize, const char *color, const QRect &frame) {
    auto *label = new Label(value, parent);
    label->setFont(Fonts::system(pixelSize));
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(color)));
    label->setGeometry(frame);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

MyFoundDetailHeadView::MyFoundDetailHeadView(QWidget *parent)
    : QWidget(parent)
    , m_centerConstraint(Window::Width / 2) {
    resize(Window::Width, 150);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("282d3e")));
    setPalette(dark);
    // The left half gets the rounded-down share: a width of 375 gives 187 here and 188 for the
    // right-hand button.
    const int half = m_centerConstraint;
    // The two buttons are made before the labels, so the labels are stacked above them and stay
    // visible.
    m_profitBtn = new Button(this);
    m_profitBtn->setGeometry(0, 0, half, 90);
    m_assetRich = new Button(this);
    m_assetRich->setGeometry(half, 0, Window::Width - half, 90);
    // A label starts 15 in from its half and is 30 narrower than it: for a half of 187 it runs
    // from 15 to 172.
    m_left_label = text(this, QStringLiteral("昨日收益(元)"), 12, "8a93a8", QRect(15, 16, half - 30, 16));
    m_ProfitLB = new RedLabel(this);
    m_ProfitLB->setFont(Fonts::system(26));
    m_ProfitLB->setText(QStringLiteral("0.00"));
    m_ProfitLB->setGeometry(15, 38, half - 30, 36);
    // This label is not made by text(), so it has to be told itself to let taps through to the
    // button.
    m_ProfitLB->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_right_label = text(this, QStringLiteral("当前市值(元)"), 12, "8a93a8", QRect(half + 15, 16, half - 30, 16));
    m_totalLabel = text(this, QStringLiteral("0.00"), 20, "ffffff", QRect(half + 15, 40, half - 30, 30));
    auto *line = new SepratorLineHorizontal(this);
    line->setStrokColor(Utils::getHexColor(QStringLiteral("5e6477")));
    line->setGeometry(0, 95, Window::Width, 1);
    auto *middle = new SepratorLineVertical(this);
    middle->setStrokColor(Utils::getHexColor(QStringLiteral("5e6477")));
    middle->setGeometry(half, 105, 1, 35);
    m_left_bottom_label = text(this, QStringLiteral("持有金额(元)"), 12, "8a93a8", QRect(15, 103, half - 30, 16));
    m_ownerLabel = text(this, QStringLiteral("0.00"), 15, "c1cdd9", QRect(15, 122, half - 30, 20));
    m_right_bottom_label =
        text(this, QStringLiteral("待确认金额(元)"), 12, "8a93a8", QRect(half + 15, 103, half - 30, 16));
    m_waitLabel = text(this, QStringLiteral("0.00"), 15, "c1cdd9", QRect(half + 15, 122, half - 30, 20));
}
