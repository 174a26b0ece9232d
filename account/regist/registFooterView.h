#pragma once

#include <QWidget>

class Button;
class QLabel;
class WDLabel;

class RegistFooterViewDelegate {
public:
    virtual ~RegistFooterViewDelegate() = default;
    virtual void regBtnDidClick(Button *btn) = 0;
};

// The footer of the sign-up and reset forms: the submit button, the agreement tick, text and link, and a
// secondary sign-in button. Tags: 100 submit, 101 agreement link, 102 sign-in, 200 agreement tick.
class registFooterView : public QWidget {
    Q_OBJECT
public:
    enum Tag { SubmitTag = 100, AgreementTag = 101, LoginTag = 102, AgreeTag = 200 };

    explicit registFooterView(QWidget *parent = nullptr);

    void setDelegate(RegistFooterViewDelegate *delegate) { m_delegate = delegate; }
    Button *regBtn() const { return m_regBtn; }
    Button *AgreeButton() const { return m_agreeButton; }
    WDLabel *agreeLabel() const { return m_agreeLabel; }
    Button *proLabel() const { return m_proLabel; }
    Button *loginBtn() const { return m_loginBtn; }

    void setAgreeLeftConstraint(int left);
    void setTopConstraint(int top);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void regBtnAction(Button *btn);
    void agreeButtonAction();

    RegistFooterViewDelegate *m_delegate = nullptr;
    Button *m_regBtn;
    Button *m_agreeButton;
    WDLabel *m_agreeLabel;
    Button *m_proLabel;
    Button *m_loginBtn;
    int m_agreeLeft = 15;
    int m_top = 50;
};
