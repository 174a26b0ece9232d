/*
 * Lays out a row by hand: title over subtitle on the left, amount and an arrow on the right,
 * placed anew on each resize and whenever the arrow is shown or hidden.
 */
#include "assets/cash/AmountChangeRecordTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

AmountChangeRecordTableViewCell::AmountChangeRecordTableViewCell(QWidget *parent)
    : TableViewCell(QStringLiteral("AmountChangeRecordTableViewCell"), parent) {
    m_titleLB = new BlackLabel(this);
    m_titleLB->setFont(Fonts::system(15));
    m_subTitleLB = new GrayLabel(this);
    m_subTitleLB->setFont(Fonts::system(12));
    m_amountLB = new BlackLabel(this);
    m_amountLB->setFont(Fonts::system(16));
    m_amountLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_indicator = new Label(QStringLiteral("›"), this);
    m_indicator->setFont(Fonts::system(20));
    m_indicator->setStyleSheet(QStringLiteral("color: #c7c7cc;"));
}

void AmountChangeRecordTableViewCell::setIndicatorVisible(bool visible) {
    m_indicator->setVisible(visible);
    // Hiding the arrow does not resize the cell, so the layout is run by hand; the null event
    // skips the base class's handler.
    resizeEvent(nullptr);
}

void AmountChangeRecordTableViewCell::resizeEvent(QResizeEvent *event) {
    if (event)
        TableViewCell::resizeEvent(event);
    // isVisibleTo also answers correctly while the cell itself is not on screen yet. At width 375
    // the amount starts at 193 with the arrow and at 210 without.
    const int right = m_indicator->isVisibleTo(this) ? 32 : 15;
    m_titleLB->setGeometry(15, 10, 200, 20);
    m_subTitleLB->setGeometry(15, 34, 200, 16);
    m_amountLB->setGeometry(width() - right - 150, 0, 150, height());
    m_indicator->setGeometry(width() - 22, (height() - 24) / 2, 12, 24);
}
