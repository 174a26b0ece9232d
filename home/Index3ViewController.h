#pragma once

#include "core/screens/PagedTableViewController.h"
#include "home/GlimmerdeckFrame.h"
#include "home/models/IndexBanner.h"
#include "home/models/RecommendFund.h"
#include "home/models/RecommendProgrammeInfo.h"
#include "home/search/SearchBarButton.h"
#include "platform/MarqueeLabel.h"

#include <QList>
#include <QPointer>
#include <QSet>

class Button;
class IndexTableHeaderView;
class MoreFundHeadView;

// The home tab: the notice and the banner carousel, then recommended programmes, recommended funds and hot
// feeds, all from one "/Index/index" reply. Every row, button and banner leads to another screen.
class Index3ViewController : public PagedTableViewController, public GlimmerdeckFrameDelegate {
    Q_OBJECT
public:
    enum Section { ProgrammeSection = 0, FundSection = 1, FeedSection = 2 };
    // The carousel shows the reply's first banners, at most this many: their dots take under half its width, and
    // each is a page of its own, its picture loaded as the carousel is built. The rest of a longer list is dropped.
    static constexpr int MaxBanners = 10;

    Index3ViewController();

    QString notice() const { return m_notice; }
    MarqueeLabel *mar() const { return m_mar; }
    GlimmerdeckFrame *pageView() const { return m_pageView; }
    const QList<IndexBanner> &bannerArray() const { return m_bannerArray; }
    const QList<RecommendProgrammeInfo> &recommendProgrammeArray() const { return m_recommendProgrammeArray; }
    const QList<RecommendFund> &recommendFundArray() const { return m_recommendFundArray; }
    IndexTableHeaderView *tableHeaderView() const { return m_tableHeaderView; }
    SearchBarButton *searchBar() const { return m_searchBar; }
    TableView *tableView() const { return m_tableView; }

    void refreshAction();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    void foucusImageFrame(GlimmerdeckFrame *frame, const GlimmerdeckItem *item) override;
    // A feed's picture has loaded into its button.
    void imageDidLoad(Button *imageButton, const QImage &image);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void leftAction() override;
    void rightAction() override;

private:
    // The sections' headers, first shown once the first frame is out.
    void showSections();
    void showIndexReply(const QJsonObject &result);
    void rebuildCarousel(const QList<GlimmerdeckItem> &banners);
    qreal bannerHeight() const;
    qreal noticeHeight() const;
    void push(FullScreenViewController *screen);
    void openUserPage(const QString &userId, const QString &nickname, QVariantMap passDic);
    void openFeedLink(const QString &address);
    void feedButton(int tag, int row);
    void praise(int row);
    void comment(int row);
    void showFeedPicture(int row);
    void praiseReply(NetTask *task, int delta);
    int feedRow(const QString &fid);
    QVariantMap feedAt(int row);
    void presentSearch();
    bool isOwnUser(const QString &userId) const;

    QString m_notice;
    QPointer<MarqueeLabel> m_mar;
    QPointer<GlimmerdeckFrame> m_pageView;
    QList<IndexBanner> m_bannerArray;
    QList<RecommendProgrammeInfo> m_recommendProgrammeArray;
    QList<RecommendFund> m_recommendFundArray;
    IndexTableHeaderView *m_tableHeaderView = nullptr;
    MoreFundHeadView *m_fundHeader = nullptr;
    MoreFundHeadView *m_feedHeader = nullptr;
    QPointer<SearchBarButton> m_searchBar;
    // Feeds whose praise change waits for its reply; taps on them wait too.
    QSet<QString> m_praising;
};
