/*
 * Keeps the pages of the message centre both under separate names and in one list, so a caller can
 * ask for a certain kind or go through them all. The pointers are filled while the view loads, and
 * the overrides below then keep the visible page fresh.
 */
#pragma once

#include "core/api/CommunityApi.h"
#include "core/screens/StripPagesViewController.h"

#include <QList>

class NotifcationViewController;

// "通知中心": the signed-in user's messages on five swipeable pages under a tab strip, one page per kind. The
// page that comes into view loads its first page again.
class NotifcationCenterViewController : public StripPagesViewController {
    Q_OBJECT
public:
    NotifcationViewController *totalNotif() const { return m_totalNotif; }
    NotifcationViewController *profitNotif() const { return m_profitNotif; }
    NotifcationViewController *dealNotif() const { return m_dealNotif; }
    NotifcationViewController *unlossNotif() const { return m_unlossNotif; }
    NotifcationViewController *sysNotify() const { return m_sysNotify; }
    const QList<NotifcationViewController *> &pages() const { return m_pages; }
    // Narrows the base class's result to the page type, so a caller can use reload() without a
    // cast.
    NotifcationViewController *selectedController() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void pageCameIntoView(ViewController *page) override;

private:
    void initAllNotifcationVc();
    NotifcationViewController *makePage(const QString &title, CommunityApi::MessageKind kind);

    // The page pointers stay null until viewDidLoad() has run.
    NotifcationViewController *m_totalNotif = nullptr;
    NotifcationViewController *m_profitNotif = nullptr;
    NotifcationViewController *m_dealNotif = nullptr;
    NotifcationViewController *m_unlossNotif = nullptr;
    NotifcationViewController *m_sysNotify = nullptr;
    // The same pages as above in the order they were made; empty means not built yet.
    QList<NotifcationViewController *> m_pages;
    QWidget *m_stripLine = nullptr;
};
