#pragma once

#include "trading/keypad/ZCTradeInputView.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/sheet/PasswordView.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Button;
class FullScreenViewController;
class TableView;

// What every screen that asks for the trade password shares: its one keypad sliding in from the bottom of the
// screen and the six-cell box that keypad alone types into, and the one way the typed digits go. The box sits either
// in a panel laid over the screen (showPasswordView) or in the screen's own footer (showInView).
class TradePasswordSheet : public QObject {
    Q_OBJECT
public:
    // `hideOnTextFocus`: the keypad gives way when a text field of the screen takes the focus.
    TradePasswordSheet(QWidget *hostView, bool hideOnTextFocus);
    ~TradePasswordSheet() override;

    ZCTradeKeyboard *keyboard() const { return m_keyboard; }
    ZCTradeInputView *inputView() const { return m_inputView; }
    PasswordView *passwordInputView() const { return m_passwordInputView; }
    bool isKeyboardShow() const { return m_keyboardShow; }

    void showKeyboard();
    void hidenKeyboard(std::function<void()> completion = {});
    // Ends any text editing of the screen, then slides the keypad in or out.
    void coverClick();
    // The keypad's "隐藏" key.
    void ok() { hidenKeyboard(); }
    // A scroll of the screen's table puts the keypad away, unless the panel is up.
    void followScroll(TableView *table);

    // The digits typed so far.
    QString typed() const;
    // Empties the box, which stays, for a pay source chosen anew.
    void clear();
    // The screen leaves the top, or a submit from its footer has taken the digits: the box is emptied, the panel
    // removed and the keypad slid out.
    void leave();

    // The panel over the screen with a new, empty box; its buttons go to `delegate`.
    PasswordView *showPasswordView(QObject *delegate);
    // Removes the panel and its box, digits and all, and slides the keypad out.
    void hidePasswordView();

    // A tap on the panel's buttons, for the screen that showed it: "fire" with six digits hands them to `send` and
    // closes the panel, with fewer it toasts on `screen` and keeps the panel; while `busy` it does nothing; any
    // other button closes the panel. False when `view` is not the panel.
    bool answerPanel(FullScreenViewController *screen, Button *btn, QWidget *view, bool busy,
                     const std::function<void(const QString &password)> &send);

    // The box inside `container` (the screen's footer) under the line "请输入交易密码"; the same box, digits
    // kept, moves into each new footer. A tap on it slides the keypad.
    ZCTradeInputView *showInView(QWidget *container, int titleY, int boxY);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeKeyboard();
    int keyboardHeight() const;
    ZCTradeInputView *newInputView(QWidget *parent);

    QPointer<QWidget> m_host;
    QPointer<ZCTradeKeyboard> m_keyboard;
    QPointer<ZCTradeInputView> m_inputView;
    QPointer<PasswordView> m_passwordInputView;
    bool m_keyboardShow = false;
    qreal m_shown = 0;
};
