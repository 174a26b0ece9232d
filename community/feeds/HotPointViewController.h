#pragma once

#include "community/feeds/FeedListViewController.h"

// "动态": the signed-in user's timeline, the fourth tab's root; with the builder "mine" the user's own items.
// Signed out, it asks for sign-in once per appearance and goes back to the first tab when that is cancelled.
class HotPointViewController : public FeedListViewController {
    Q_OBJECT
public:
    bool isMine() const { return builder() == QLatin1String("mine"); }
    bool showLogin() const { return m_showLogin; }

    void requestDynamicList();
    void requestMyDynamicList();
    void passValue(const QVariant &value) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void requestPage() override;

private:
    void presentLogin();

    bool m_showLogin = false;
    bool m_isFlush = false;
};
