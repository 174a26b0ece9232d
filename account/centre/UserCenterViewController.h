#pragma once

#include "core/screens/TableScreen.h"
#include "platform/ImageView.h"

#include <QHash>
#include <QPointer>

class UserCenterHeaderView;
class UserCenterUnloginHeaderView;

// "个人中心": the older personal centre. Signed out it offers sign-in and sign-up over the risk test, the
// message centre, the FAQ, feedback and About; signed in it adds the profile, real-name authentication and
// sign-out, and refreshes the user on every appearance.
class UserCenterViewController : public TableScreen {
    Q_OBJECT
public:
    UserCenterViewController() = default;

    TableView *contentTableView() const { return m_tableView; }
    QWidget *headView() const { return m_headView; }
    ImageView *notifImageTop() const { return m_notifImageTop; }
    ImageView *notifImage() const { return m_notifImage; }
    bool isRiskTest() const { return m_isRiskTest; }

    void sendReqestData();
    void requestUserInfo();
    void commitRisk();
    void loginAction();
    void registAction();
    void showSucessAlert();
    // The bell: the message centre.
    void rightAction() override;
    void clickedButtonAtIndex(AlertView *alertView, int buttonIndex) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;

private:
    using Menu = QVariantMap;

    void showState();
    void showSignedInHeader();
    void showSignedOutHeader();
    QList<QList<Menu>> sections() const;
    void push(ViewController *screen);
    void pushByName(const QString &className);
    void pushAuthMe();
    void openRisk();
    void presentSignIn(const QString &className, std::function<void(int)> process);
    void signOut();
    void storeUserInfo(const QJsonObject &result);

    // The header of the session as it is now: one of the two below.
    QWidget *m_headView = nullptr;
    UserCenterUnloginHeaderView *m_signedOutHeader = nullptr;
    UserCenterHeaderView *m_signedInHeader = nullptr;
    QHash<int, QWidget *> m_spacers;
    ImageView *m_notifImageTop = nullptr;
    QPointer<ImageView> m_notifImage;
    QList<QList<Menu>> m_menus;
    QList<QList<Menu>> m_unLonginedMenus;
    bool m_isRiskTest = false;
};
