/*
 * Lays out the portfolio summary for a row 375 wide: the start date on top, then three equal
 * columns, each with a figure above its grey caption. The constructor fixes the places and
 * captions; fill only changes the texts.
 */
#include "community/userpage/AttentionHolderTableViewCell0.h"

#include "community/userpage/RowLabels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"

namespace {

void caption(QWidget *parent, const QString &text, const QRect &frame) {
    auto *made = rowLabel<GrayLabel>(parent, 12, Qt::AlignHCenter);
    made->setText(text);
    made->setGeometry(frame);
}

} // namespace

AttentionHolderTableViewCell0::AttentionHolderTableViewCell0(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_timeLB(rowLabel<GrayLabel>(this, 12))
    , m_totalProfitLB(rowLabel<RedLabel>(this, 18, Qt::AlignHCenter))
    , m_lastProfitLB(rowLabel<RedLabel>(this, 18, Qt::AlignHCenter))
    , m_recentMonthProfitLB(rowLabel<RedLabel>(this, 18, Qt::AlignHCenter)) {
    setSeparatorVisible(false);
    // Each column is 125 wide, so they start at 0, 125 and 250; figures and captions share these
    // edges and stay lined up.
    const int third = 375 / 3;
    m_timeLB->setGeometry(15, 6, 345, 20);
    m_totalProfitLB->setGeometry(0, 32, third, 24);
    m_lastProfitLB->setGeometry(third, 32, third, 24);
    m_recentMonthProfitLB->setGeometry(2 * third, 32, third, 24);
    caption(this, QStringLiteral("总收益"), {0, 60, third, 18});
    caption(this, QStringLiteral("昨日收益(元)"), {third, 60, third, 18});
    caption(this, QStringLiteral("近一月收益"), {2 * third, 60, third, 18});
}

void AttentionHolderTableViewCell0::fill(const AttenHoldeInfo &info) {
    m_timeLB->setText(QStringLiteral("创建时间:%1")
                          .arg(Utils::formatTimeInterval(info.first_time.toDouble(), QStringLiteral("yyyy-MM-dd"))));
    // The total and the month are returns and shown as percentages, while the last day is an
    // amount of money, as its caption says.
    m_totalProfitLB->setPercentText(info.count_profit);
    m_lastProfitLB->setProfitText(info.last_profit);
    m_recentMonthProfitLB->setPercentText(info.month_profit);
}
