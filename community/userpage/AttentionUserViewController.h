#pragma once

#include "community/models/OtherAccount.h"
#include "community/userpage/UserFeedList.h"
#include "community/userpage/UserPageSegment.h"
#include "community/userpage/UserPortfolioSegment.h"
#include "community/userpage/UserQuestionList.h"
#include "core/net/RowMapping.h"
#include "core/screens/PagedTableViewController.h"
#include "core/widgets/Ribbonel.h"

#include <QPointer>
#include <QSet>

class Button;
class QLabel;
class UserPageBar;

// One investor's page: profile, relation, and four segments ("动态", "观点", "问答", "组合"), each a part of its
// own below the profile. Follow, unfollow, praise and delete are POSTs that wait for their reply; the relation is
// always re-read from the profile.
class AttentionUserViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static const QStringList SegmentTitles;
    static constexpr int FollowBarHeight = 49;

    QString userId() const;
    bool isOwnPage() const;
    UserPageSegment segmentIndex() const;
    const UserPagedList::Segment &segment(UserPageSegment index) const;
    const OtherAccount &account() const { return m_account; }
    UserHoldings &holdings() { return m_portfolio.holdings(); }
    UserQuestionList &questions() { return m_questions; }
    Ribbonel *ribbonel() const { return m_ribbonel; }
    QWidget *followView() const { return m_followView; }
    Button *followButton() const { return m_followButton; }
    Button *rightActionBtn() const;
    Button *backButton() const;
    QWidget *navBackView() const;

    void refreshAction();
    void loadMoreAction();
    void selectSegment(UserPageSegment index);
    void attentionAction();
    void btnFlollowAction();
    using PagedTableViewController::passValue;
    void passValue(const QVariant &value) override;

    // What the segments ask of the page: a request of this page (its list read into rows by `rows`), a state-changing
    // call that is not under way yet
    // (false while it is: a second tap waits for the reply), the sign-in a viewer's action needs, and the screens
    // and events every segment opens alike.
    NetTask *send(const NetRequest &request, bool hud, const RowMapping &rows = {});
    bool startOnce(const QString &path, const QString &key);
    bool requireSignIn();
    void openFundLink(const QString &address);
    void pictureLoaded(const QString &fid, bool quoted, const QSize &size);
    void report(const QString &event);

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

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
    // The paged list a segment shows; none for the portfolio.
    UserPagedList *list(UserPageSegment index);
    void reloadUser();
    // The page's own bar shows the user's name; a screen reader names the page by it too.
    void showName(const QString &name);
    void requestProfile();
    void takeProfile(NetTask *task);
    // The profile row rebuilt for a new relation: the focus its follow button had, which the rebuilt row cannot find
    // again by its changed words, goes back to it.
    void keepFollowFocus();
    void takeList(UserPageSegment index, NetTask *task);
    void takeHoldings(NetTask *task);
    void showFollowBar(bool shown);
    void headerAction(Button *btn);
    void openFans();
    void openAsk();
    void toBuyProInput();
    bool showsOwnProfile();
    TableViewCell *profileCell(TableView *tableView, const IndexPath &indexPath);
    Ribbonel *segmentsView();
    // The question count's badge, shown on the viewer's own page only.
    void showBadges();
    QWidget *emptyFooter();

    QVariant m_intelegent;
    OtherAccount m_account;
    UserFeedList m_feeds{*this, UserPageSegment::Feeds};
    UserFeedList m_viewpoints{*this, UserPageSegment::Viewpoints};
    UserQuestionList m_questions{*this};
    UserPortfolioSegment m_portfolio{*this};
    // The segment shown, kept here: the strip that selects it is made as its row is laid out.
    UserPageSegment m_segment = UserPageSegment::Feeds;
    QPointer<Ribbonel> m_ribbonel;
    QWidget *m_emptyFooter = nullptr;
    QLabel *m_emptyFooterLabel = nullptr;
    UserPageBar *m_bar = nullptr;
    QWidget *m_followView = nullptr;
    Button *m_followButton = nullptr;
    // State-changing calls under way, by path and item: a second tap waits for the reply.
    QSet<QString> m_pending;
    // The profile row's follow button had the focus as it was pressed.
    bool m_followFocused = false;
};
