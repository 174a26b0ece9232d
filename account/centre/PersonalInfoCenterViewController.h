#pragma once

#include "core/screens/PagedTableViewController.h"

#include <QPointer>

class ImageView;

// The root of the "我的" tab. Signed out it only asks for sign-in; signed in it shows the user's profile, counts,
// account summaries, the invitation banner and the service rows, refreshed from "account/userInfo" on every
// appearance.
class PersonalInfoCenterViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static const QString ServicePhone;

    PersonalInfoCenterViewController() = default;

    TableView *tableView() const { return m_tableView; }
    ImageView *notifImageTop() const { return m_notifImageTop; }
    ViewController *loginVc() const { return m_loginVc; }

    void requestUserInfo();
    // The bell: the message page.
    void rightAction() override;
    // The sign-in screen reports a cancel here.
    void passValue(const QVariant &value) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    void checkAuthor();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;

private:
    void presentLogin();
    void updateRedDot();
    void storeUserInfo(const QJsonObject &result);
    void push(ViewController *screen);
    void pushByName(const QString &className);
    void share();
    void fillPersonalCell(TableViewCell *cell, const IndexPath &indexPath);
    void fillAccountCell(TableViewCell *cell, bool real);
    qreal personalRowHeight() const;

    ImageView *m_notifImageTop = nullptr;
    QPointer<ViewController> m_loginVc;
    QString m_TotalProfit, m_LastProfit, m_t_haveData = QStringLiteral("0"), m_t_msg;
    QString m_TotalProfitRate, m_MonthProfitRate, m_v_haveData = QStringLiteral("0"), m_v_msg;
    QString m_invite_url;
};
