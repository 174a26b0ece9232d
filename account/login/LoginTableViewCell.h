/*
 * Declares a table row that creates its own input field and hands it out for the form to set up.
 */
#pragma once

#include "platform/TableViewCell.h"

class AccountField;

// One input row of the sign-in form.
class LoginTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit LoginTableViewCell(QWidget *parent = nullptr);

    AccountField *valueTF() const { return m_valueTF; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AccountField *m_valueTF;
};
