/*
 * Sets the text margins once, leaving top and bottom at zero.
 */
#include "core/widgets/CustomTextfield2.h"

CustomTextfield2::CustomTextfield2(QWidget *parent)
    : QLineEdit(parent) {
    setTextMargins(10, 0, 10, 0);
}
