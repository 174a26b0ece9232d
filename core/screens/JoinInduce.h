#pragma once

#include "core/widgets/BaseFooterView.h"

#include <functional>

class Button;

// The panel laid over the whole window that invites a signed-out user to register or sign in. A tap on either
// button closes it and goes to the block when one is set, else to the delegate.
class JoinInduce : public BaseFooterView
{
    Q_OBJECT
public:
    static constexpr int RegisterTag = 1001;
    static constexpr int LoginTag = 1002;

    explicit JoinInduce(QWidget *parent = nullptr);

    void setJoinIntroduceDismissProcess(std::function<void(Button *btn)> process)
    {
        m_joinIntroduceDismissProcess = std::move(process);
    }
    QWidget *frameRoundView() const { return m_frameRoundView; }
    Button *registerBtn() const { return m_registerBtn; }
    Button *loginBtn() const { return m_loginBtn; }

    void btnAction(Button *btn) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void(Button *)> m_joinIntroduceDismissProcess;
    QWidget *m_frameRoundView;
    Button *m_registerBtn;
    Button *m_loginBtn;
};
