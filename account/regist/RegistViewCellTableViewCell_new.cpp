/*
 * Holds one AccountField and keeps it 15 from the left edge, filling the rest of the 45-high row
 * each time the cell is resized.
 */
#include "account/regist/RegistViewCellTableViewCell_new.h"

#include "account/common/AccountField.h"

RegistViewCellTableViewCell_new::RegistViewCellTableViewCell_new(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_valueTF(new AccountField(this)) {
    setFixedHeight(45);
}

void RegistViewCellTableViewCell_new::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    m_valueTF->setGeometry(15, 0, width() - 15, height());
}
