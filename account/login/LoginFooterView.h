#pragma once

#include <QWidget>

class Button;
class FooterViewDelegate;
class QLabel;

// The sign-in form's footer: the sign-in button, forgotten password, sign-up and WeChat sign-in. Every button
// reports to the delegate, which tells them apart by tag. The WeChat sign-up screen reuses it with only its
// main button.
class LoginFooterView : public QWidget {
    Q_OBJECT
public:
    enum Tag { ForgetTag = 1, RegistTag = 2, WeChatTag = 3, LoginTag = 10, FindTag = 100 };

    explicit LoginFooterView(QWidget *parent = nullptr);

    void setDelegate(FooterViewDelegate *delegate) { m_delegate = delegate; }
    Button *loginBtn() const { return m_loginBtn; }
    Button *forgetButton() const { return m_forgetButton; }
    Button *forgetBtn() const { return m_forgetBtn; }
    Button *regbtn() const { return m_regbtn; }
    Button *wxBtn() const { return m_wxBtn; }
    QLabel *wxIcon() const { return m_wxIcon; }
    QLabel *wxLabel() const { return m_wxLabel; }

    // Distance of the main button from the top, and its insets from the two sides.
    void setTopConstraint(int top);
    void setLoginBtnInsets(int leading, int trailing);

    void btnAction(Button *btn);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *addButton(const QString &title, int tag);

    FooterViewDelegate *m_delegate = nullptr;
    Button *m_loginBtn;
    Button *m_forgetButton;
    Button *m_forgetBtn;
    Button *m_regbtn;
    Button *m_wxBtn;
    QLabel *m_wxIcon;
    QLabel *m_wxLabel;
    int m_top = 15;
    int m_leading = 15;
    int m_trailing = 15;
};
