#pragma once

#include "core/widgets/BaseFooterView.h"

class Button;

// The footer of the screens that carry the password box in their own page: the password area and the confirm
// button below it, whose tap goes to the delegate.
class WithDrawFooterView : public BaseFooterView {
    Q_OBJECT
public:
    explicit WithDrawFooterView(QWidget *parent = nullptr);

    QWidget *passwordBgView() const { return m_passwordBgView; }
    Button *confirmBtn() const { return m_confirmBtn; }
    int topConstraints() const { return m_topConstraints; }
    void setTopConstraints(int top);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_passwordBgView;
    Button *m_confirmBtn;
    int m_topConstraints = 150;
};
