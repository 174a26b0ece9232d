/*
 * Arranges four labels in two lines, what was traded and when on the left, amount and state on the
 * right. Fonts and alignment are set once, positions at each resize, and the texts come from
 * outside through the getters.
 */
#include "assets/funds/DealRecordsTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

DealRecordsTableViewCell::DealRecordsTableViewCell(QWidget *parent)
    : TableViewCell(QStringLiteral("DealRecordsTableViewCell"), parent) {
    m_saleOrBuyLB = new BlackLabel(this);
    m_saleOrBuyLB->setFont(Fonts::system(15));
    m_timeLB = new GrayLabel(this);
    m_timeLB->setFont(Fonts::system(12));
    m_amountLB = new BlackLabel(this);
    m_amountLB->setFont(Fonts::system(15));
    m_amountLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stateLB = new Label(this);
    m_stateLB->setFont(Fonts::system(12));
    m_stateLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stateLB->setStyleSheet(QStringLiteral("color: #999999;"));
}

void DealRecordsTableViewCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    m_saleOrBuyLB->setGeometry(15, 10, 150, 20);
    m_timeLB->setGeometry(15, 34, 180, 16);
    // The right column keeps a 15 pixel margin: at width 375 it spans 200 to 360.
    m_amountLB->setGeometry(width() - 175, 10, 160, 20);
    m_stateLB->setGeometry(width() - 175, 34, 160, 16);
}
