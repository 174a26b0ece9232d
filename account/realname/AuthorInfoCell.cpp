/*
 * Places a name label above a number label at fixed offsets, each inset 15 from both sides.
 */
#include "account/realname/AuthorInfoCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

AuthorInfoCell::AuthorInfoCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_bankNameLabel(new BlackLabel(this))
    , m_bankCardNoLabel(new GrayLabel(this)) {
    m_bankNameLabel->setFont(Fonts::system(16));
    m_bankCardNoLabel->setFont(Fonts::system(14));
}

void AuthorInfoCell::resizeEvent(QResizeEvent *) {
    // Occupies 14 to 36, leaving a gap of 6 before the number at 42.
    m_bankNameLabel->setGeometry(15, 14, width() - 30, 22);
    m_bankCardNoLabel->setGeometry(15, 42, width() - 30, 20);
}
