#pragma once

#include "core/screens/FullScreenViewController.h"
#include "platform/PageViewController.h"

#include <QList>

class NotifcationViewController;
class Ribbonel;

// "通知中心": the signed-in user's messages on five swipeable pages under a tab strip, one page per kind. The
// page that comes into view loads its first page again.
class NotifcationCenterViewController : public FullScreenViewController,
                                        public PageViewControllerDataSource,
                                        public PageViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr int StripHeight = 40;

    NotifcationViewController *totalNotif() const { return m_totalNotif; }
    NotifcationViewController *profitNotif() const { return m_profitNotif; }
    NotifcationViewController *dealNotif() const { return m_dealNotif; }
    NotifcationViewController *unlossNotif() const { return m_unlossNotif; }
    NotifcationViewController *sysNotify() const { return m_sysNotify; }
    const QList<NotifcationViewController *> &pages() const { return m_pages; }
    PageViewController *pageViewController() const { return m_pageViewController; }
    Ribbonel *pageControl() const { return m_pageControl; }

    QStringList titleLabels() const;
    void updateTitleLabels();
    NotifcationViewController *selectedController() const;
    void setSelectedPageIndex(int index, bool animated);
    void pageControlValueChanged(int index);

    ViewController *viewControllerBefore(PageViewController *pager, ViewController *page) override;
    ViewController *viewControllerAfter(PageViewController *pager, ViewController *page) override;
    void didFinishAnimating(PageViewController *pager, bool finished, ViewController *previous,
                            bool completed) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    QList<ViewController *> childViewControllersOnScreen() const override;

private:
    void initAllNotifcationVc();
    NotifcationViewController *makePage(const QString &title, const QString &type);
    int shownIndex() const;

    NotifcationViewController *m_totalNotif = nullptr;
    NotifcationViewController *m_profitNotif = nullptr;
    NotifcationViewController *m_dealNotif = nullptr;
    NotifcationViewController *m_unlossNotif = nullptr;
    NotifcationViewController *m_sysNotify = nullptr;
    QList<NotifcationViewController *> m_pages;
    PageViewController *m_pageViewController = nullptr;
    Ribbonel *m_pageControl = nullptr;
    QWidget *m_detailView = nullptr;
    QWidget *m_stripLine = nullptr;
};
