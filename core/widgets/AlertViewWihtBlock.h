#pragma once

#include "platform/AlertView.h"

#include <functional>

// An alert that reports its answer to a block: 0 for the other button (index 1), 2 for any other.
class AlertViewWihtBlock : public AlertView, public AlertViewDelegate {
    Q_OBJECT
public:
    AlertViewWihtBlock(const QString &title, const QString &message, const QString &cancelTitle,
                       const QString &otherTitle);

    void setDismissProcess(std::function<void(int status)> process) { m_dismissProcess = std::move(process); }
    void clickedButtonAtIndex(AlertView *alertView, int buttonIndex) override;

private:
    std::function<void(int)> m_dismissProcess;
};

// Builds and shows an alert in one call; only the first of the other titles becomes a button.
class AlertViewQuick {
public:
    static void showWithTitle(const QString &title, const QString &message, QObject *delegate,
                              const QString &cancelButtonTitle, const QStringList &otherButtonTitles);
};
