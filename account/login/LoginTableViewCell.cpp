/*
 * Fills the whole row with one input field, fitted again after the base class has handled each
 * resize.
 */
#include "account/login/LoginTableViewCell.h"

#include "account/common/AccountField.h"

LoginTableViewCell::LoginTableViewCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_valueTF(new AccountField(this)) {
    setSeparatorInset(0);
}

void LoginTableViewCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    m_valueTF->setGeometry(0, 0, width(), height());
}
