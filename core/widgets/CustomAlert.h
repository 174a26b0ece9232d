#pragma once

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <functional>

class CustomTextfield2;

// The app's own alert over the whole window: a title and a message (style 1), a list of highlighted lines
// (style 2) or the login password prompt (style 0), with one or two buttons. One shared instance is configured
// and shown; showing it again rebuilds its panel.
class CustomAlert : public QWidget {
    Q_OBJECT
public:
    enum Style { PasswordPrompt = 0, TitleAndMessage = 1, MessageList = 2 };
    static constexpr int ButtonColor = 0x0a69ff;
    static constexpr int MaxPasswordLength = 20;

    static CustomAlert *shareInstance();

    CustomAlert *initLoginAlert();
    CustomAlert *initWithTitle(const QString &title, const QString &message, const QString &cancelButtonTitle,
                               const QString &confirmButtonTitle, std::function<void(int)> alertDidSelectBlock);
    CustomAlert *initWithTitle(const QString &title, const QVariantList &messageArray, const QString &cancelButtonTitle,
                               const QString &confirmButtonTitle, std::function<void(int)> alertDidSelectBlock);

    int alertStyle() const { return m_alertStyle; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QStringList btnTitleArray() const { return m_btnTitleArray; }
    CustomTextfield2 *passwordTF() const { return m_passwordTF; }
    QWidget *panel() const { return m_panel; }

    void show();
    void showWihtClikHandler(std::function<void(int)> block);
    void dismiss();
    void btnAction(int tag);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomAlert();
    void setButtons(const QString &cancelTitle, const QString &confirmTitle);
    int addButtons(int top);

    int m_alertStyle = TitleAndMessage;
    QString m_title;
    QString m_message;
    QVariantList m_messageArray;
    QStringList m_btnTitleArray;
    std::function<void(int)> m_alertDidSelectIndex;
    QPointer<CustomTextfield2> m_passwordTF;
    QPointer<QWidget> m_panel;
};
