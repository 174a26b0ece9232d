#pragma once

#include "core/widgets/BaseCell.h"

class AccountField;
class Button;

// The code form: the field on its bordered background and the confirm button.
class VerifySeedUserTableViewCell3 : public BaseCell {
    Q_OBJECT
public:
    explicit VerifySeedUserTableViewCell3(QWidget *parent = nullptr);

    QWidget *tfBgView() const { return m_tfBgView; }
    AccountField *validCodeTF() const { return m_validCodeTF; }
    Button *confirmBtn() const { return m_confirmBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_tfBgView;
    AccountField *m_validCodeTF;
    Button *m_confirmBtn;
};
