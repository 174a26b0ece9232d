#pragma once

#include "platform/Prompt.h"

class ActionSheet;

class ActionSheetDelegate {
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheet *actionSheet, int buttonIndex) = 0;
};

// A sheet of buttons along the bottom edge. The other buttons come first; the cancel button is last.
class ActionSheet : public Prompt {
    Q_OBJECT
public:
    // `delegate` receives the answer when it is an ActionSheetDelegate.
    ActionSheet(const QString &title, QObject *delegate, const QString &cancelTitle, const QStringList &otherTitles);

    static QList<ActionSheet *> visibleSheets();

protected:
    QWidget *buildOverlay() override;
    void deliver(int buttonIndex) override;
};
