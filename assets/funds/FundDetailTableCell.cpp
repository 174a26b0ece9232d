/*
 * Lays out a two by two grid of captions with a figure under each, split by a vertical line. All
 * frames are fixed in the constructor from the window width, so the cell needs no resize handling.
 * The page fills the figures through the getters.
 */
#include "assets/funds/FundDetailTableCell.h"

#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "funds/charts/PercentLB.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QLabel>

namespace {
// The label belongs to its parent, so a caller that never changes the text can drop the returned
// pointer.
QLabel *caption(QWidget *parent, const QString &value, const QRect &frame) {
    auto *label = new Label(value, parent);
    label->setFont(Fonts::system(12));
    label->setStyleSheet(QStringLiteral("color: #999999;"));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(frame);
    return label;
}

// Inside this template Label means the type asked for, not the platform class of that name:
// figure<RedLabel> creates a RedLabel.
template <class Label> Label *figure(QWidget *parent, const QRect &frame) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(16));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(frame);
    return label;
}
} // namespace

FundDetailTableCell::FundDetailTableCell(QWidget *parent)
    : TableViewCell(QStringLiteral("FundDetailTableCell"), parent) {
    // Half the window width: at 375 integer division gives 187 for each column.
    const int column = Window::Width / 2;
    caption(this, QStringLiteral("持有份额(份)"), QRect(0, 14, column, 16));
    m_shareLabel = figure<Label>(this, QRect(0, 34, column, 20));
    m_shareLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    caption(this, QStringLiteral("累计收益(元)"), QRect(column, 14, column, 16));
    m_countAmountLabe = figure<RedLabel>(this, QRect(column, 34, column, 20));
    auto *line = new SepratorLineVertical(this);
    line->setGeometry(column, 14, 1, 80);
    // This caption and the one for the daily change are kept in members, so a page can replace
    // their texts, for example to show a date.
    m_timeLabel = caption(this, QStringLiteral("最新净值"), QRect(0, 62, column, 16));
    m_fundNetLabel = figure<Label>(this, QRect(0, 82, column, 20));
    m_fundNetLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_dayYearLabel = caption(this, QStringLiteral("日涨幅"), QRect(column, 62, column, 16));
    m_lastRiseLabel = figure<PercentLB>(this, QRect(column, 82, column, 20));
}
