/*
 * Runs the home page, whose table is fed by a single index reply carrying a notice, banners,
 * feeds, recommended funds and recommended programmes. A refresh may start after the first frame,
 * from the pull-down header or from a change notice; its reply reaches showIndexReply, which
 * updates the stored data and reloads the table. Praise travels in requests of its own and is
 * written into the stored feed when the reply arrives. Banners, links and buttons open other
 * screens through push or FundPageOpener. The notice, banner list and carousel must change
 * together, since the carousel's position depends on the notice and its taps are resolved against
 * the list.
 */
#include "home/Index3ViewController.h"

#include "core/api/CommunityApi.h"
#include "core/api/HomeApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/MoreFundHeadView.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "home/IndexTableHeaderView.h"
#include "platform/Button.h"
#include "platform/FirstFrame.h"
#include "platform/ImageView.h"
#include "platform/MarqueeLabel.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"

#include <QJsonArray>
#include <QLabel>

Index3ViewController::Index3ViewController() = default;

// Sets up the bars and the table at once but leaves the sections and the first request until after
// the first frame. The table is made and registered before anything that reloads it or attaches a
// header to it.
void Index3ViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setTitle(QStringLiteral("首页"));
    setNavTitle(QStringLiteral("首页"));
    m_tableView = CellKit::table(this);
    setMyTableView(m_tableView);
    // Made after the screen may already be on show and sized.
    m_tableView->setGeometry(rect());
    m_tableView->show();
    m_tableView->setAutoFillBackground(true);
    QPalette palette = m_tableView->palette();
    palette.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("f5f5f5")));
    m_tableView->setPalette(palette);

    leftbtn()->setImage(QPixmap());
    leftbtn()->setText(QStringLiteral("反馈"));
    leftbtn()->setAccessibleName(leftbtn()->text());
    // The width is measured from the text just set, plus 4 to spare, so a change of caption must
    // come before this line.
    leftbtn()->setFixedSize(leftbtn()->fontMetrics().horizontalAdvance(leftbtn()->text()) + 4, 20);
    rightBtn()->setText(QStringLiteral("买什么"));
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    // The bar lays its items out again at their new sizes.
    navigationItem()->setLeftItem(leftbtn());
    navigationItem()->setRightItem(rightBtn());

    // The search bar stands in the title's place, so the bar never lays out or draws the title under it.
    m_searchBar = new SearchBarButton(QStringLiteral("搜索基金名称/代码/达人"), 5);
    // Leaves 120 of the bar's width for the items at its two sides.
    m_searchBar->setFixedSize(CellKit::ScreenWidth - 120, 30);
    connect(m_searchBar, &Button::clicked, this, &Index3ViewController::presentSearch);
    navigationItem()->setTitleView(m_searchBar);

    m_tableView->addHeaderWithCallback([this] { refreshAction(); });
    dataArray().clear();
    surplusArray().clear();
    setPageSize(10);

    // The carousel is made with the reply that fills it; until then the header it sits in is hidden.
    setLoadRequests({HomeApi::IndexPath}, [this] { refreshAction(); });
    // Its feeds carry the viewer's praise and counts, its programmes their follow-buyers.
    reloadOnChange(ChangeNotice::Feeds | ChangeNotice::Follows | ChangeNotice::Money | ChangeNotice::Session,
                   [this] { refreshAction(); });
    // The first frame shows the bars; the sections, still empty, and the first request (which loads the network's
    // TLS support) follow it.
    FirstFrame::after(this, this, [this] {
        // The sections come before the request, so the table has its headers while the reply is
        // awaited.
        showSections();
        refreshAction();
    });
}

// Makes the header views once, all hidden, and lets the table ask for its sections. Both the
// first-frame callback and showIndexReply call it, and whichever comes first does the work; a
// second run would leave a duplicate set of views in the table.
void Index3ViewController::showSections() {
    // A reply that came before the first frame made them already.
    if (m_tableHeaderView)
        return;
    m_tableHeaderView = new IndexTableHeaderView(m_tableView);
    m_tableHeaderView->hide();
    m_fundHeader = new MoreFundHeadView(m_tableView);
    m_fundHeader->hide();
    m_feedHeader = new MoreFundHeadView(m_tableView);
    m_feedHeader->hide();
    m_tableView->reloadData();
}

// Starts the page afresh, whatever caused the refresh. The index request takes no page number, so
// the page count kept here does not affect what is asked for.
void Index3ViewController::refreshAction() {
    int page = currentPage();
    refreshActionWithCurrentPage(page);
    setCurrentPage(page);
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(HomeApi::index()));
}

void Index3ViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
    if (m_mar)
        m_mar->start();
    const QString userId = User::shareInstance()->userId;
    OrvexStatistician::event(QStringLiteral("showIndex"),
                             {{QStringLiteral("userID"), userId.isEmpty() ? QStringLiteral("unKnown") : userId}});
}

// Offers people to follow to a signed-in user whose first sign-in is marked as due. The mark is
// not cleared here, so the offer returns on later appearances for as long as it stays set. If the
// registry has no such screen, nothing is shown.
void Index3ViewController::viewDidAppear(bool animated) {
    PagedTableViewController::viewDidAppear(animated);
    User *user = User::shareInstance();
    if (ReplyCodes::as<ReplyCodes::FirstSignIn>(user->is_first) != ReplyCodes::FirstSignIn::Due ||
        user->userId.isEmpty())
        return;
    if (ViewController *suggestions =
            ScreenRegistry::shared()->create(QStringLiteral("RecommendAttentionViewController")))
        presentViewController(new NavigationController(suggestions), true);
}

// The search is presented with a navigation controller of its own, separate from the home page's
// stack, and without animation.
void Index3ViewController::presentSearch() {
    ViewController *search = ScreenRegistry::shared()->create(QStringLiteral("SearchViewController"));
    presentViewController(new NavigationController(search), false);
}

void Index3ViewController::leftAction() {
    push(createScreen(QStringLiteral("FeedbackViewController")));
}

void Index3ViewController::rightAction() {
    auto *web = new WebViewController;
    web->setReqUrlStr(WebAddress::whatToBuyPage());
    push(web);
}

// Takes over the screen: without a navigation controller to receive it, it is deleted here, so
// callers need no clean-up. Null is accepted too, which lets them pass the result of createScreen
// directly.
void Index3ViewController::push(FullScreenViewController *screen) {
    if (screen && navigationController())
        navigationController()->pushViewController(screen, true);
    else
        delete screen;
}

// Replies

void Index3ViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident == HomeApi::IndexPath) {
        // A result that is not an object, or is an empty one, leaves what is on show untouched.
        const QJsonValue result = ReplyModels::result(task->datas);
        if (result.isObject() && !result.toObject().isEmpty())
            showIndexReply(result.toObject());
    } else if (task->ident == CommunityApi::PraiseFeedPath) {
        // The last argument is the change to the praise count, and its sign also tells praiseReply
        // which way the state went.
        praiseReply(task, 1);
    } else if (task->ident == CommunityApi::DelPraiseFeedPath) {
        praiseReply(task, -1);
    }
}

void Index3ViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    // A failed request has to release its feed as well. If the id stayed in the set, praise would
    // turn away later taps on that feed.
    if (task->ident == CommunityApi::PraiseFeedPath || task->ident == CommunityApi::DelPraiseFeedPath)
        m_praising.remove(task->backs.value(QStringLiteral("feedId")).toString());
}

// Applies an index reply. The notice is stored first, because noticeHeight reads it and decides
// both the header's height and where the carousel goes. Feeds, funds and programmes are replaced
// when their key is present and otherwise kept, whereas the notice and banners follow every reply,
// a missing key emptying them.
void Index3ViewController::showIndexReply(const QJsonObject &result) {
    showSections();
    delete m_mar;
    m_notice = Utils::getNotNilString(result.value(QLatin1StringView("notice")).toVariant());
    if (!m_notice.isEmpty()) {
        // Starts one NoticeHeight in from the left, which leaves a square free at the beginning of
        // the strip.
        m_mar = new MarqueeLabel(QRect(IndexTableHeaderView::NoticeHeight, 0,
                                       CellKit::ScreenWidth - IndexTableHeaderView::NoticeHeight,
                                       IndexTableHeaderView::NoticeHeight),
                                 2, m_notice, Utils::getHexColor(QStringLiteral("fff9b8")),
                                 Utils::getHexColor(QStringLiteral("e44b57")), m_tableHeaderView);
        m_mar->setFont(Fonts::system(16));
        m_mar->show();
        m_mar->start();
    }
    m_tableHeaderView->notiHintImageView->setVisible(!m_notice.isEmpty());

    const QJsonArray replied = result.value(QLatin1StringView("banner")).toArray();
    QJsonArray shown;
    // The cut is made before parsing, so the banner list and the carousel hold the same entries in
    // the same order. foucusImageFrame relies on that to get from a page to its banner.
    for (qsizetype i = 0; i < qMin(replied.size(), qsizetype(MaxBanners)); ++i)
        shown.append(replied.at(i));
    m_bannerArray = ModelList::of<IndexBanner>(shown);
    QList<GlimmerdeckItem> banners;
    // A banner's title names its picture for a screen reader.
    for (const IndexBanner &banner : std::as_const(m_bannerArray))
        banners << GlimmerdeckItem(QString(), banner.image_url, banner.title);
    m_tableHeaderView->resize(CellKit::ScreenWidth, int(noticeHeight() + bannerHeight()));
    rebuildCarousel(banners);

    if (result.contains(QLatin1StringView("feed"))) {
        // A feed key with an empty list clears the rows; a reply without the key does not reach
        // this line.
        dataArray().clear();
        for (const QJsonValue &item : result.value(QLatin1StringView("feed")).toArray()) {
            QVariantMap feed = item.toObject().toVariantMap();
            const QString content =
                Utils::removePictureMarkers(Utils::getNotNilString(feed.value(QStringLiteral("content"))));
            // Text with an empty line or a Windows line end goes through removeReturnChar, while
            // text with single line feeds keeps them. The result is stored in the feed, so
            // measuring and drawing a row start from the same text.
            feed.insert(QStringLiteral("content"),
                        content.contains(QStringLiteral("\n\n")) || content.contains(QStringLiteral("\r\n"))
                            ? Utils::removeReturnChar(content)
                            : content);
            // Picture addresses keep the scheme the server gave them.
            dataArray().append(feed);
        }
    }
    if (result.contains(QLatin1StringView("recommendFund")))
        m_recommendFundArray = ReplyModels::listOf<RecommendFund>(result.value(QLatin1StringView("recommendFund")));
    if (result.contains(QLatin1StringView("recommendProgramme")))
        m_recommendProgrammeArray =
            ReplyModels::listOf<RecommendProgrammeInfo>(result.value(QLatin1StringView("recommendProgramme")));
    m_tableView->reloadData();
}

// Replaces the carousel and builds the looping list it expects. Banners A, B, C become C, A, B, C,
// A, so that a step past either end lands on a copy. A single banner gets no copies and an empty
// list stays empty.
void Index3ViewController::rebuildCarousel(const QList<GlimmerdeckItem> &banners) {
    // The old carousel goes with its pending advance once the event loop is back: a tap on it may have brought this
    // page in, its push ending the slide back to this screen, which shows the page that waited off screen.
    if (m_pageView) {
        // The old carousel lives on until the event loop deletes it, so it is cut off from this
        // screen first and can no longer report taps or page changes.
        m_pageView->setDelegate(nullptr);
        m_pageView->hide();
        m_pageView->deleteLater();
    }
    QList<GlimmerdeckItem> items = banners;
    if (banners.size() >= 2) {
        items.prepend(banners.last());
        items.append(banners.first());
    }
    m_pageView = new GlimmerdeckFrame(QRect(0, 0, CellKit::ScreenWidth, int(bannerHeight())), this, items, true, 15,
                                      m_tableHeaderView);
    m_pageView->move(0, int(noticeHeight()));
    m_pageView->show();
}

// Keeps the banner's proportions of 375 to 120 at any width. The 120.0 makes this a floating-point
// sum; callers cut the result to whole pixels, so a width of 414 gives 132.48 and then 132.
qreal Index3ViewController::bannerHeight() const {
    return CellKit::ScreenWidth * 120.0 / 375;
}

qreal Index3ViewController::noticeHeight() const {
    return m_notice.isEmpty() ? 0 : IndexTableHeaderView::NoticeHeight;
}

// Praise

int Index3ViewController::feedRow(const QString &fid) {
    // Returns the first row with this id, or -1 when the feed is no longer in the list.
    for (int row = 0; row < dataArray().size(); ++row) {
        if (Utils::getNotNilString(dataArray().at(row).toMap().value(QStringLiteral("fid"))) == fid)
            return row;
    }
    return -1;
}

// A row outside the list gives an empty map, whose values read as empty, so callers such as praise
// can test the id alone.
QVariantMap Index3ViewController::feedAt(int row) {
    return row >= 0 && row < dataArray().size() ? dataArray().at(row).toMap() : QVariantMap();
}

// Asks the server for the opposite of the feed's present state. The stored feed is left alone
// until the reply, so a failure has nothing to undo.
void Index3ViewController::praise(int row) {
    const QVariantMap feed = feedAt(row);
    const QString fid = Utils::getNotNilString(feed.value(QStringLiteral("fid")));
    if (fid.isEmpty() || m_praising.contains(fid))
        return;
    // Marks the feed as busy before the request goes out, so a second tap is dropped until a reply
    // or an error removes the mark. Two quick taps would otherwise send the same request twice and
    // count it twice.
    m_praising.insert(fid);
    const bool praised = ReplyCodes::isSet(Utils::getNotNilString(feed.value(QStringLiteral("is_praise"))));
    HUD()->show(true);
    NetTask *task = constructNetTask(CommunityApi::praiseFeed(fid, !praised));
    task->backs = {{QStringLiteral("findex"), QString::number(row)}, {QStringLiteral("feedId"), fid}};
    DataCenter::datacenter()->requestServer(task);
}

void Index3ViewController::praiseReply(NetTask *task, int delta) {
    const QString fid = task->backs.value(QStringLiteral("feedId")).toString();
    m_praising.remove(fid);
    // The list may have been reloaded meanwhile: the feed is found by its id, not by the row it had.
    const int row = feedRow(fid);
    // A feed that has left the list needs no update, and no message is shown for it.
    if (row < 0)
        return;
    // A map taken from the list is a copy, so it has to be written back below for the change to
    // last. The new count comes from the stored one and does not drop below 0: taking praise from
    // a count of 0 leaves 0.
    QVariantMap feed = dataArray().at(row).toMap();
    const int count = Utils::getNotNilString(feed.value(QStringLiteral("praise_cnt"))).toInt();
    feed.insert(QStringLiteral("praise_cnt"), QString::number(qMax(0, count + delta)));
    feed.insert(QStringLiteral("is_praise"), delta > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    dataArray()[row] = feed;
    m_tableView->reloadData();
    showAlert(delta > 0 ? QStringLiteral("赞+1") : QStringLiteral("取消赞"));
}

// Opening other screens

bool Index3ViewController::isOwnUser(const QString &userId) const {
    // Without the first test, a viewer who has no id would match an author who has none either.
    return !userId.isEmpty() && userId == User::shareInstance()->userId;
}

// The dictionary is taken by value, so adding the "from" entry does not change the caller's copy.
// Everything is handed to the page before it is pushed, so the values are there when it comes on
// show.
void Index3ViewController::openUserPage(const QString &userId, const QString &nickname, QVariantMap passDic) {
    FullScreenViewController *page = createScreen(QStringLiteral("AttentionUserViewController"));
    if (!page)
        return;
    page->setPassValue(HandOverModel::make(QStringLiteral("FundIntelegent"), {{QStringLiteral("user_id"), userId},
                                                                              {QStringLiteral("nickname"), nickname}}));
    if (isOwnUser(userId))
        passDic.insert(QStringLiteral("from"), QStringLiteral("self"));
    page->setPassDic(passDic);
    push(page);
}

void Index3ViewController::openFeedLink(const QString &address) {
    // The query stays percent-encoded at this step, so an escaped & within a value is not taken
    // for a separator between pairs. A key the link lacks gives an empty string.
    const QVariantMap query = Utils::dictionaryFromQuery(QUrl(address).query(QUrl::FullyEncoded));
    FundPageOpener::open(navigationController(), query.value(QStringLiteral("code")).toString(),
                         query.value(QStringLiteral("fund_name")).toString(),
                         query.value(QStringLiteral("fund_money_type")).toString(),
                         query.value(QStringLiteral("changeDate")).toString());
}

void Index3ViewController::foucusImageFrame(GlimmerdeckFrame *, const GlimmerdeckItem *item) {
    if (!item)
        return;
    // The copies at the two ends of the loop name no banner of their own.
    const int index = item->index >= 1 ? item->index - 1 : 0;
    // The leading copy shifts the banners by one. With three of them, places 1 to 3 give indexes 0
    // to 2, and the closing copy at 4 gives 3, which this check turns away. A lone banner has no
    // copies, so its place 0 gives index 0.
    if (index >= m_bannerArray.size())
        return;
    const IndexBanner &banner = m_bannerArray.at(index);
    // The type decides how the other fields are read: `code` is a fund code, a programme id or an
    // article id in turn, and a web page uses `h5_url`. A type without a case of its own opens
    // nothing.
    switch (ReplyCodes::as<ReplyCodes::BannerTarget>(banner.type)) {
    case ReplyCodes::BannerTarget::Fund:
        FundPageOpener::open(navigationController(), banner.code, banner.fund_name, banner.fund_money_type,
                             banner.changeDate);
        break;
    case ReplyCodes::BannerTarget::Programme: {
        FullScreenViewController *page = createScreen(QStringLiteral("DepositionPlanViewController"));
        if (page)
            page->setPassDic(
                {{QStringLiteral("programmeId"), banner.code}, {QStringLiteral("programmeName"), banner.fund_name}});
        push(page);
        break;
    }
    case ReplyCodes::BannerTarget::Article: {
        auto *web = new WebViewController;
        web->setBuilder(QStringLiteral("shouldLogin"));
        web->setPassDic({{QStringLiteral("article_id"), banner.code}});
        push(web);
        break;
    }
    case ReplyCodes::BannerTarget::WebPage: {
        // A server-given address opens only over TLS or on the app's own site.
        const QUrl address(banner.h5_url);
        // For an address that is not https, two things must hold: it counts as a page of the site,
        // and its path begins with that of the configured web base. An https address passes
        // whatever its host. The test stands before the web screen is created, so a refused
        // address leaves nothing to delete.
        const QString basePath = QUrl(config()->webBasePath()).path();
        const bool onSite = WebAddress::isSitePage(address) && address.path().startsWith(basePath);
        if (address.scheme() != QLatin1String("https") && !onSite)
            return;
        auto *web = new WebViewController;
        web->setReqUrlStr(banner.h5_url);
        push(web);
        break;
    }
    default:
        break;
    }
}
