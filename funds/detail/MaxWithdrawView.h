#pragma once

#include <QWidget>

#include <functional>

// The explanation of the historical maximum drawdown, over the whole screen, with a close button. Hiding it is
// the owner's business: the button only calls dismissProcess.
class MaxWithdrawView : public QWidget {
    Q_OBJECT
public:
    explicit MaxWithdrawView(QWidget *parent = nullptr);

    std::function<void(int)> dismissProcess() const { return m_dismissProcess; }
    void setDismissProcess(std::function<void(int)> process) { m_dismissProcess = std::move(process); }

    void btnAction();

private:
    std::function<void(int)> m_dismissProcess;
};
