/*
 * Gives a form access to the title, field and line of one row, so that it can fill and read them
 * directly.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class QLineEdit;

// A form row: a title and its text field.
class RegistViewCellTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit RegistViewCellTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    BlackLabel *titleLB() const { return m_titleLB; }
    QLineEdit *valueTF() const { return m_valueTF; }
    QWidget *sepline() const { return m_sepline; }

private:
    // Children of the cell, deleted with it; do not keep them longer than the row.
    BlackLabel *m_titleLB;
    QLineEdit *m_valueTF;
    QWidget *m_sepline;
};
