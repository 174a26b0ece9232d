#pragma once

#include "platform/TableViewCell.h"

class AccountField;

// One input row of the sign-up, reset and WeChat sign-up forms.
class RegistViewCellTableViewCell_new : public TableViewCell {
    Q_OBJECT
public:
    explicit RegistViewCellTableViewCell_new(QWidget *parent = nullptr);

    AccountField *valueTF() const { return m_valueTF; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AccountField *m_valueTF;
};
