/*
 * Lists the feeds about one fund and opens the post editor for it. The fund comes in through
 * passDic(): its code selects the feeds to request, and its name, code and type also go to the
 * editor and the usage events. A request leaves through requestPage, and its reply returns to
 * processTask, which updates the table. The publish button leads through btnAction to
 * loginSucessProcess, with sign-in between them when needed. After a successful post the list is
 * fetched again.
 */
#include "community/feeds/FundCriticleTableViewCellViewController.h"

#include "community/models/InsertFundInfo.h"
#include "core/api/CommunityApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/MoneyGate.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/OutsideText.h"
#include "funds/detail/FundDetailTitleView.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"

#include <QJsonObject>
#include <QPointer>

// A name of 12 characters stays whole, and one of 13 becomes 12 plus the dots. The size counts
// UTF-16 units, so a character outside the basic plane counts as two.
QString FundCriticleTableViewCellViewController::shortName(const QString &name) {
    return name.size() >= 13 ? OutsideText::join(QStringLiteral("%1..."), name.left(12)) : name;
}

void FundCriticleTableViewCellViewController::viewDidLoad() {
    FeedListViewController::viewDidLoad();
    m_titleView = new FundDetailTitleView;
    m_titleView->titleLB()->setText(shortName(passDic().value(QStringLiteral("fundName")).toString()));
    m_titleView->subTtitleLB()->setText(passDic().value(QStringLiteral("fundCode")).toString());
    navigationItem()->setTitleView(m_titleView);

    m_header = new Label(QStringLiteral("  基金评论"), this);
    // Starts hidden, because viewForHeader hands it out only when there are items to head.
    m_header->hide();
    m_header->setFont(Fonts::system(13));
    m_header->setStyleSheet(QStringLiteral("color: #666666; background: #f0f0f0;"));

    m_publishButton = new Button(QStringLiteral("写评论"), this);
    m_publishButton->setFont(Fonts::system(16));
    m_publishButton->setTitleColor(Qt::white);
    m_publishButton->setBackgroundColor(QColor(0x53a3ed));
    connect(m_publishButton, &QAbstractButton::clicked, this, [this] { btnAction(); });
    m_publishButton->show();
    // An earlier resize would have returned before placing the table and button, as the button did
    // not exist yet. This call lays them out now; the event is null, so nothing in this override
    // may read it.
    resizeEvent(nullptr);

    // A change keeps the user's place.
    reloadOnChange(ChangeNotice::Feeds | ChangeNotice::Session, [this] { reloadKeepingPlace(); });
    refresh();
    OrvexStatistician::event(QStringLiteral("viewFundCriticism"),
                             {{QStringLiteral("userID"), User::shareInstance()->userId}});
}

void FundCriticleTableViewCellViewController::viewWillAppear(bool animated) {
    FeedListViewController::viewWillAppear(animated);
    // The cast gives null when the page is not inside that tab controller, and then there is no
    // bar to hide.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void FundCriticleTableViewCellViewController::resizeEvent(QResizeEvent *event) {
    FeedListViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has made the button.
    if (!m_publishButton)
        return;
    // The table gives up the bottom 49 pixels to the button: at a height of 667 it gets 618 and
    // the button starts at 618.
    myTableView()->setGeometry(0, 0, width(), height() - PublishBarHeight);
    m_publishButton->setGeometry(0, height() - PublishBarHeight, width(), PublishBarHeight);
}

// The opener is told before the base class handles the action. The value is empty: the call itself
// is the message.
void FundCriticleTableViewCellViewController::leftAction() {
    if (PassValueDelegate *opener = passDelegate())
        opener->passValue(QVariant());
    FeedListViewController::leftAction();
}

void FundCriticleTableViewCellViewController::requestPage() {
    sendReqestData();
}

void FundCriticleTableViewCellViewController::sendReqestData() {
    sendListTask(
        CommunityApi::fundFeeds(passDic().value(QStringLiteral("fundCode")).toString(), currentPage(), pageSize()));
}

// The base class sees every task first; the rest handles only the fund's feed list, since other
// replies can arrive here too.
void FundCriticleTableViewCellViewController::processTask(NetTask *task) {
    FeedListViewController::processTask(task);
    if (task->ident != CommunityApi::FundFeedsPath)
        return;
    // When the reply yields no list, the items held so far are dropped and the empty state is
    // shown. The table is reloaded in both cases, so it never shows rows of cleared arrays.
    if (!takeListReply(task)) {
        dataArray().clear();
        surplusArray().clear();
        setShowNoData(true);
    }
    if (myTableView())
        myTableView()->reloadData();
}

QString FundCriticleTableViewCellViewController::handOver(const QString &key) const {
    // The cast is needed because this method is const and passDic() is called on a non-const
    // object; the value is only read.
    const QString value = const_cast<FundCriticleTableViewCellViewController *>(this)->passDic().value(key).toString();
    return value.isEmpty() ? QStringLiteral("unKnown") : value;
}

void FundCriticleTableViewCellViewController::report(const QString &event) {
    // The event's "fundType" is read from the key "fund_money_type"; the two names differ.
    OrvexStatistician::event(event, {{QStringLiteral("userID"), User::shareInstance()->userId},
                                     {QStringLiteral("fundCode"), handOver(QStringLiteral("fundCode"))},
                                     {QStringLiteral("fundName"), handOver(QStringLiteral("fundName"))},
                                     {QStringLiteral("fundType"), handOver(QStringLiteral("fund_money_type"))}});
}

void FundCriticleTableViewCellViewController::btnAction() {
    if (mobileSession()->isLogin()) {
        loginSucessProcess();
    } else {
        // The page may be gone by the time sign-in ends, so the callback holds a guarded pointer
        // and does nothing once it is null.
        QPointer<FundCriticleTableViewCellViewController> self(this);
        MoneyGate::signIn(this, MoneyGate::SignIn::SignInScreen, [self] {
            if (self)
                self->loginSucessProcess();
        });
    }
    // Reported for each tap, signed in or not, so it counts wishes to write and not posts. A
    // finished post is reported separately as "fundCriticle".
    report(QStringLiteral("toFundCriticize"));
}

void FundCriticleTableViewCellViewController::loginSucessProcess() {
    FullScreenViewController *editor = createScreen(QStringLiteral("PublishHotPointViewController"));
    if (!editor)
        return;
    // The fields are filled by position: name, type, code. A missing value reaches the editor as
    // "unKnown", not as an empty text.
    const InsertFundInfo fund{handOver(QStringLiteral("fundName")), handOver(QStringLiteral("fund_money_type")),
                              handOver(QStringLiteral("fundCode"))};
    editor->setPassDic({{QStringLiteral("insertFundInfo"), QVariant::fromValue(fund)}});
    QPointer<FundCriticleTableViewCellViewController> self(this);
    editor->setDismissProcess([self](int status) {
        // Status 0 is the only one taken as a post made; any other leaves the list and the
        // statistics alone.
        if (!self || status != 0)
            return;
        self->refresh();
        self->report(QStringLiteral("fundCriticle"));
    });
    // The editor is set up completely before it is presented, so its callbacks are in place when
    // it appears.
    reloadsAfter(editor);
    presentViewController(new NavigationController(editor), true);
}

qreal FundCriticleTableViewCellViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 35 : 10;
}

QWidget *FundCriticleTableViewCellViewController::viewForHeader(TableView *, int section) {
    // Section 0 keeps its height of 35 even when no header view is given.
    return section == 0 && !showNoData() && !dataArray().isEmpty() ? m_header : nullptr;
}
