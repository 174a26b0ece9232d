#pragma once

#include "account/regist/registFooterView.h"
#include "core/screens/FullScreenViewController.h"

#include <QPointer>

class AccountField;
class SmsCountdown;

// The one form for signing up ("regist") and for resetting the login password ("findpwd", "find"), each
// confirmed by an SMS code. Sign-up signs the new user in at once.
class RegistCommitViewController : public FullScreenViewController, public RegistFooterViewDelegate {
    Q_OBJECT
    Q_PROPERTY(QObject *wxdelegate READ wxdelegate WRITE setWxdelegate)
public:
    RegistCommitViewController();

    QObject *wxdelegate() const { return m_wxdelegate; }
    void setWxdelegate(QObject *delegate) { m_wxdelegate = delegate; }

    AccountField *nickNameTF() const { return m_nickNameTF; }
    AccountField *keyCodeTF() const { return m_keyCodeTF; }
    AccountField *passwordTF() const { return m_passwordTF; }
    Button *getKeyCodeButton() const { return m_getKeyCodeButton; }
    registFooterView *footerView() const { return m_footer; }
    SmsCountdown *countdown() const { return m_countdown; }

    void regBtnDidClick(Button *btn) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void textFieldTextDidChange(QLineEdit *field) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    bool isRegist() const { return builder() == QStringLiteral("regist"); }
    void buildForm();
    void updateSubmitButton(int phoneMinimum);
    void getkeycodeAction();
    bool checkForm();
    void regCommit();
    void findPwd();
    void requestLogin();
    void loginSucceeded(const QJsonObject &result);
    // Sign-up done: out of the presentation, or back below this form, then the block gets 0.
    void closeSignUp();
    void wipePassword();
    void send(const NetRequest &request, bool withHUD);

    QPointer<QObject> m_wxdelegate;
    AccountField *m_nickNameTF = nullptr;
    AccountField *m_keyCodeTF = nullptr;
    AccountField *m_passwordTF = nullptr;
    Button *m_getKeyCodeButton = nullptr;
    registFooterView *m_footer = nullptr;
    SmsCountdown *m_countdown = nullptr;
    // The new user's password, only between "account/register" and the sign-in that follows it.
    QString m_pendingPassword;
    bool m_submitting = false;
};
