/*
 * Lays out a heading row with one title on the left and one right-aligned in the right half; their
 * texts start as column headings and can be replaced through the accessors.
 */
#include "home/funds/IndexFundTableViewCell12_x.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

IndexFundTableViewCell12_x::IndexFundTableViewCell12_x(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_title1Label(new Label(QStringLiteral("基金名称"), this))
    , m_title2Label(new Label(QStringLiteral("年化收益        最大回撤"), this)) {
    m_title1Label->setFont(Fonts::system(15));
    m_title1Label->setStyleSheet(QStringLiteral("color: #333333;"));
    m_title2Label->setFont(Fonts::system(13));
    m_title2Label->setStyleSheet(QStringLiteral("color: #999999;"));
    m_title2Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void IndexFundTableViewCell12_x::resizeEvent(QResizeEvent *) {
    m_title1Label->setGeometry(15, 0, width() / 2, height());
    // Halves are whole numbers: at width 375 this spans 187 to 344.
    m_title2Label->setGeometry(width() / 2, 0, width() / 2 - 30, height());
}
