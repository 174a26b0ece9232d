#pragma once

#include "core/screens/FullScreenViewController.h"

// Stands for a screen that is not part of the app yet: it shows the screen's name, takes every hand-over and
// reports "cancelled" (2) when the user leaves it.
class PlaceholderViewController : public FullScreenViewController {
    Q_OBJECT
public:
    explicit PlaceholderViewController(const QString &screenName, QWidget *parent = nullptr);

    QString screenName() const { return m_screenName; }

protected:
    void initInterface() override;
    void viewWillAppear(bool animated) override;
    void leftAction() override;

private:
    QString m_screenName;
};
