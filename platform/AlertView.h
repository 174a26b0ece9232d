#pragma once

#include "platform/Prompt.h"

class AlertView;

class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void clickedButtonAtIndex(AlertView *alertView, int buttonIndex) = 0;
};

// A centred alert. The cancel button, when there is one, has index 0 and the other buttons follow.
class AlertView : public Prompt {
    Q_OBJECT
public:
    // `delegate` receives the answer when it is an AlertViewDelegate.
    AlertView(const QString &title, const QString &message, QObject *delegate, const QString &cancelTitle,
              const QStringList &otherTitles);

    static QList<AlertView *> visibleAlerts();

protected:
    QWidget *buildOverlay() override;
    void deliver(int buttonIndex) override;
};
