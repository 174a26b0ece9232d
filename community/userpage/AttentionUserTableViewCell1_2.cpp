/*
 * Shows when the positions last changed, or, while the viewer has unseen changes, a sentence with
 * the user's name and a red bubble with their number.
 */
#include "community/userpage/AttentionUserTableViewCell1_2.h"

#include "community/userpage/RowLabels.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Label.h"

#include <QLabel>

AttentionUserTableViewCell1_2::AttentionUserTableViewCell1_2(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_recordTimeLabel(rowLabel<GrayLabel>(this, 14))
    , m_recordCountLabel(rowLabel<Label>(this, 12, Qt::AlignHCenter)) {
    m_recordTimeLabel->setGeometry(15, 0, 280, int(Height));
    m_recordCountLabel->setStyleSheet(QStringLiteral("color: white; background: #ef443d; border-radius: 10px;"));
}

void AttentionUserTableViewCell1_2::fill(const AttenHoldeInfo &info, const QString &nickname) {
    m_recordTimeLabel->setText(
        QStringLiteral("最新调仓时间：%1")
            .arg(Utils::formatTimeInterval(info.last_time.toDouble(), QStringLiteral("yyyy.MM.dd"))));
    // Empty text or text that is no number counts as 0, which hides the bubble and keeps the date.
    const bool unread = info.unread.toInt() >= 1;
    m_recordCountLabel->setVisible(unread);
    if (!unread)
        return;
    m_recordTimeLabel->setText(OutsideText::join(QStringLiteral("%1的组合持仓有变化"), nickname));
    m_recordCountLabel->setText(info.unread);
    // At least 20 wide, a circle at this height. A text 24 wide gives 34, and the bubble grows to
    // the left, as its right edge stays at 335.
    const int width = int(qMax<qreal>(20, Utils::widthForText(info.unread, 20, Fonts::system(12)) + 10));
    m_recordCountLabel->setGeometry(375 - 40 - width, 12, width, 20);
}
