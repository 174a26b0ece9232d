#pragma once

#include "core/screens/FullScreenViewController.h"
#include "core/widgets/FooterViewDelegate.h"

class AccountField;
class LoginFooterView;
class SmsCountdown;
class WxRegistHeadView;

// The two steps that finish a WeChat sign-in whose account has no mobile number: "step1" sets the nickname and a
// login password, "step2" binds a mobile number with an SMS code. The block gets 0 when step two succeeded and
// 2 when the user backs out.
class WxRegistViewController : public FullScreenViewController, public FooterViewDelegate {
    Q_OBJECT
public:
    WxRegistViewController();

    bool isStepOne() const { return builder() == QStringLiteral("step1"); }
    AccountField *nickNameTF() const { return m_nickNameTF; }
    AccountField *keyCodeTF() const { return m_keyCodeTF; }
    Button *nextButton() const;
    Button *getKeyCodeButton() const { return m_getKeyCodeButton; }
    SmsCountdown *countdown() const { return m_countdown; }

    void footerBtnDidClick(Button *btn) override;

protected:
    void viewDidLoad() override;
    void leftAction() override;
    void textFieldTextDidChange(QLineEdit *field) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void buildForm();
    void updateNextButton();
    void limitNickName();
    void checkNickName(const QString &nick);
    void getkeycodeAction();
    void requestLogin();

    WxRegistHeadView *m_headView = nullptr;
    AccountField *m_nickNameTF = nullptr;
    AccountField *m_keyCodeTF = nullptr;
    Button *m_getKeyCodeButton = nullptr;
    Button *m_rightViewBtn = nullptr;
    LoginFooterView *m_footer = nullptr;
    SmsCountdown *m_countdown = nullptr;
    bool m_submitting = false;
};
