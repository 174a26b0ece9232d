/*
 * Joins a full screen with the footer's delegate interface, so footer taps reach
 * footerBtnDidClick() as a virtual call. The form's widgets belong to their Qt parents; the
 * pointers here only give quick access to them.
 */
#pragma once

#include "core/screens/FullScreenViewController.h"
#include "core/widgets/FooterViewDelegate.h"

#include <QPointer>

class AccountField;
class LoginFooterView;
class LoginTableViewCell;

// The one sign-in screen: mobile number and login password, or WeChat. Openers learn the outcome through the
// completion block: 0 signed in, 2 closed.
class LoginViewController : public FullScreenViewController, public FooterViewDelegate {
    Q_OBJECT
    Q_PROPERTY(QObject *wxdelegate READ wxdelegate WRITE setWxdelegate)
public:
    LoginViewController();

    QObject *wxdelegate() const { return m_wxdelegate; }
    void setWxdelegate(QObject *delegate) { m_wxdelegate = delegate; }

    // This and the next three getters return null until viewDidLoad() has built the form.
    AccountField *PhoneInput() const { return m_phoneInput; }
    AccountField *PasswordInput() const { return m_passwordInput; }
    LoginFooterView *footerView() const { return m_footer; }
    Button *closeButton() const { return m_closeButton; }

    void footerBtnDidClick(Button *btn) override;
    void requestLogin();
    void cancelAction();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void rightAction() override;
    void textFieldTextDidChange(QLineEdit *field) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void buildForm();
    void updateLoginButton();
    void pushRegist(const QString &builder);
    void wxLogin();
    void requestWxLogin(const QString &token, const QString &openid);
    void toWxRegist();
    void finish(int status);

    // Not owned: it turns null by itself when the object is destroyed.
    QPointer<QObject> m_wxdelegate;
    AccountField *m_phoneInput = nullptr;
    AccountField *m_passwordInput = nullptr;
    Button *m_rightViewBtn = nullptr;
    LoginFooterView *m_footer = nullptr;
    Button *m_closeButton = nullptr;
    // True from sending either sign-in request until its reply or error arrives.
    bool m_requesting = false;
    // Set by finish() and not lowered again, so one instance reports one outcome; a new sign-in
    // needs a new screen.
    bool m_finished = false;
};
