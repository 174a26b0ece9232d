#pragma once

#include "core/widgets/BaseFooterView.h"

#include <functional>

class Button;
class ViewController;

// The panel laid over the whole window that invites a signed-out user to register or sign in. A tap on either
// button closes it and goes to the block when one is set, else to the delegate; a tap outside the card or on its
// close control just closes it.
class JoinInduce : public BaseFooterView {
    Q_OBJECT
public:
    static constexpr int RegisterTag = 1001;
    static constexpr int LoginTag = 1002;

    explicit JoinInduce(QWidget *parent = nullptr);
    // A panel laid over the window that shows `screen`; none for a screen in no window, which invites nobody.
    static JoinInduce *over(ViewController *screen);

    void setJoinIntroduceDismissProcess(std::function<void(Button *btn)> process) {
        m_joinIntroduceDismissProcess = std::move(process);
    }
    QWidget *frameRoundView() const { return m_frameRoundView; }
    Button *registerBtn() const { return m_registerBtn; }
    Button *loginBtn() const { return m_loginBtn; }
    Button *closeBtn() const { return m_closeBtn; }

    void btnAction(Button *btn) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void close();

    std::function<void(Button *)> m_joinIntroduceDismissProcess;
    QWidget *m_frameRoundView;
    Button *m_registerBtn;
    Button *m_loginBtn;
    Button *m_closeBtn;
};
