/*
 * Lays out the two kinds of account row with fixed text at fixed positions. Each constructor
 * builds its labels through one shared helper, which makes the cell their parent, so Qt deletes
 * them together with it. Right-hand positions count back from the window width and not from the
 * cell's own, so the layout doesn't follow a later resize.
 */
#include "assets/rich/AccountTableViewCell1_x.h"
#include "assets/rich/AccountTableViewCell2_x.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "funds/charts/PercentLB.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

namespace {
// Returns the concrete label type, so the members need no cast and setText is looked up on that
// type, PercentLB included.
template <class Label>
Label *text(QWidget *parent, const QString &value, int pixelSize, const QRect &frame,
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(pixelSize));
    label->setText(value);
    label->setAlignment(alignment);
    label->setGeometry(frame);
    return label;
}
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr int W = Window::Width;
} // namespace

AccountTableViewCell1_x::AccountTableViewCell1_x(QWidget *parent)
    : TableViewCell(QStringLiteral("AccountTableViewCell1_x"), parent) {
    m_fundNameLB = text<BlackLabel>(this, QStringLiteral("澄岚新兴动力股票"), 15, QRect(15, 12, 200, 20));
    m_fundCodeLB = text<GrayLabel>(this, QStringLiteral("960004"), 12, QRect(15, 40, 100, 16));
    // The middle column spans W - 215 to W - 125 and the last one W - 115 to W - 15, leaving a gap
    // of 10 and a right margin equal to the left one.
    m_hintLB1 = text<GrayLabel>(this, QStringLiteral("市值(元)"), 12, QRect(W - 215, 12, 90, 16), Right);
    m_amountLB = text<OrangeLabel>(this, QStringLiteral("1,250.00"), 15, QRect(W - 215, 38, 90, 20), Right);
    m_hintLB2 = text<GrayLabel>(this, QStringLiteral("昨日收益(元)"), 12, QRect(W - 115, 12, 100, 16), Right);
    m_lastDayProfitLB = text<RedLabel>(this, QStringLiteral("+10.00"), 15, QRect(W - 115, 38, 100, 20), Right);
}

AccountTableViewCell2_x::AccountTableViewCell2_x(QWidget *parent)
    : TableViewCell(QStringLiteral("AccountTableViewCell2_x"), parent) {
    m_fundNameLB = text<BlackLabel>(this, QStringLiteral("澄岚稳健增利组合"), 15, QRect(15, 12, 200, 20));
    m_fundCodeLB = text<GrayLabel>(this, QStringLiteral("1001"), 12, QRect(15, 38, 100, 16));
    m_hintLB1 = text<GrayLabel>(this, QStringLiteral("总市值(元)"), 12, QRect(15, 62, 110, 16));
    m_totalMarketValueLB = text<BlackLabel>(this, QStringLiteral("5,000.00"), 15, QRect(15, 82, 110, 20));
    m_hintLB2 = text<GrayLabel>(this, QStringLiteral("累计收益"), 12, QRect(135, 62, 100, 16));
    m_collectionProfitLB = text<PercentLB>(this, QStringLiteral("3.12"), 15, QRect(135, 82, 100, 20));
    m_amountLB = text<OrangeLabel>(this, QStringLiteral("投入5,000.00元"), 13, QRect(W - 165, 12, 150, 20), Right);
    text<GrayLabel>(this, QStringLiteral("昨日收益"), 12, QRect(W - 115, 62, 100, 16), Right);
    m_lastDayProfitLB = text<PercentLB>(this, QStringLiteral("0.26"), 15, QRect(W - 115, 82, 100, 20), Right);
}
