#pragma once

#include "community/feeds/FeedRowLayout.h"
#include "community/models/OtherAccount.h"
#include "community/userpage/AttentionUserTableViewCell1_1.h"
#include "community/userpage/UserHoldings.h"
#include "core/screens/PagedTableViewController.h"
#include "core/widgets/Ribbonel.h"

#include <QHash>
#include <QPointer>

class Button;
class MoreFundHeadView;
class QLabel;

// One investor's page: profile, relation, and four segments ("动态", "观点", "问答", "组合"). Requests carry the
// viewer's id with their auth string; the page's user goes as "tuserId", "destId" or "fuserId". Follow, unfollow,
// praise and delete are POSTs that wait for their reply; the relation is always re-read from the profile.
class AttentionUserViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static const QString ProfilePath;
    static const QString FollowPath;
    static const QString UnfollowPath;
    static const QString HoldingsPath;
    static const QString FeedsPath;
    static const QString ViewpointsPath;
    static const QString QuestionsPath;
    static const QString DeleteQuestionPath;
    static const QStringList SegmentTitles;
    static constexpr int FollowBarHeight = 49;

    // One paged list of a segment.
    struct Segment {
        QVariantList items;
        QVariantList surplus;
        QVariantList cache;
        int page = 1;
    };

    QString userId() const;
    bool isOwnPage() const;
    int segmentIndex() const;
    const Segment &segment(int index) const { return m_segments[index]; }
    const OtherAccount &account() const { return m_account; }
    UserHoldings &holdings() { return m_holdings; }
    Ribbonel *ribbonel() const { return m_ribbonel; }
    QWidget *followView() const { return m_followView; }
    Button *followButton() const { return m_followButton; }
    Button *rightActionBtn() const { return m_rightActionBtn; }
    QWidget *navBackView() const { return m_navBackView; }

    void refreshAction();
    void loadMoreAction();
    void selectSegment(int index);
    void attentionAction();
    void btnFlollowAction();
    using PagedTableViewController::passValue;
    void passValue(const QVariant &value) override;

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    void clickedButtonAtIndex(AlertView *alertView, int buttonIndex) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    // `params` with the viewer's "userId" and "userAuthStr".
    static QVariantMap viewerParams(QVariantMap params);
    void reloadUser();
    NetTask *send(const QString &path, QVariantMap params, bool post, bool hud);
    void requestProfile();
    void requestList(int index);
    void requestHoldings();
    void takeList(int index, NetTask *task);
    void takeHoldings(NetTask *task);
    void showFollowBar(bool shown);
    bool requireSignIn();
    void openAsk();
    void openComment(const DynameicModel &item);
    void openAnswer(const QVariantMap &question);
    void openFundLink(const QString &address);
    void toBuyProInput();
    void pictureLoaded(const QString &fid, bool quoted, const QSize &size);
    void report(const QString &event);
    const FeedRowLayout &layoutFor(const DynameicModel &item);
    int indexOfFeed(int segment, const QString &fid) const;
    QWidget *emptyFooter();
    // The custom bar is clear over the profile and opaque once the profile has scrolled away.
    void fadeNavigationBar(qreal offset);

    QVariant m_intelegent;
    OtherAccount m_account;
    Segment m_segments[3];
    UserHoldings m_holdings;
    QPointer<AttentionUserTableViewCell1_1> m_cell1_1;
    QPointer<Ribbonel> m_ribbonel;
    MoreFundHeadView *m_holdingsHeader = nullptr;
    MoreFundHeadView *m_portfolioHeader = nullptr;
    QWidget *m_emptyFooter = nullptr;
    QLabel *m_emptyFooterLabel = nullptr;
    QWidget *m_navBackView = nullptr;
    QLabel *m_titleLB = nullptr;
    Button *m_backButton = nullptr;
    Button *m_rightActionBtn = nullptr;
    QWidget *m_followView = nullptr;
    Button *m_followButton = nullptr;
    QHash<QString, FeedRowLayout> m_layouts;
    // State-changing calls under way, by kind and item: a second tap waits for the reply.
    QSet<QString> m_pending;
    qreal m_navFadeTarget = 0;
};
