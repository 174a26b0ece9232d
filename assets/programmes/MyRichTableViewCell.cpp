/*
 * Builds the fixed layout of a card: a name line above a rule, then two columns of figures with
 * small texts under them. The labels are public and start without text, so the code that makes the
 * cell fills them.
 */
#include "assets/programmes/MyRichTableViewCell.h"

#include "core/widgets/CellKit.h"

using namespace CellKit;

const QString MyRichTableViewCell::Identifier = QStringLiteral("MyRichTableViewCell");

MyRichTableViewCell::MyRichTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , nameLabel(label(this, QRect(15, 0, ScreenWidth - 30, 40), 15))
    , planPriceLabel(label(this, QRect(15, 48, ScreenWidth / 2 - 15, 20), 15))
    , countAmountLabel(label(this, QRect(ScreenWidth / 2, 48, ScreenWidth / 2 - 15, 20), 15))
    , timeLabel(label(this, QRect(15, 68, ScreenWidth / 2 - 15, 16), 12))
    , countPriceLabel(label(this, QRect(15, 88, ScreenWidth / 2 - 15, 20), 15))
    , lastProfitLabel(label(this, QRect(ScreenWidth / 2, 88, ScreenWidth / 2 - 15, 20), 15)) {
    nameLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    planPriceLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    countAmountLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    timeLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    hline(this, 40, 15, ScreenWidth - 15);
    // The captions tell what the labels above them hold: countAmountLabel the current market
    // value, countPriceLabel the total profit.
    caption(this, QStringLiteral("当前市值(元)"), QRect(ScreenWidth / 2, 68, ScreenWidth / 2 - 15, 16), 12);
    caption(this, QStringLiteral("总收益(元)"), QRect(15, 108, ScreenWidth / 2 - 15, 16), 12);
    caption(this, QStringLiteral("昨日收益(元)"), QRect(ScreenWidth / 2, 108, ScreenWidth / 2 - 15, 16), 12);
    // The closing rule lies at 129, so a row lower than 130 would cut it off.
    hline(this, 129);
}
