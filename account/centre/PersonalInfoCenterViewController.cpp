/*
 * Runs the "我的" tab, a four-section table fed by the shared User and by members that storeUserInfo
 * fills. When the tab appears it requests the user info or, with nobody signed in, presents the
 * sign-in screen. The reply arrives in processTask, is stored, and the table is reloaded from it.
 * Row taps go to didSelectRow and button presses inside cells to didClickInView; most of them push
 * a screen that the ScreenRegistry creates by name.
 */
#include "account/centre/PersonalInfoCenterViewController.h"

#include "account/centre/PersonalInfoCenterTableViewCell0_0.h"
#include "account/centre/PersonalInfoCenterTableViewCell0_1.h"
#include "account/centre/PersonalInfoCenterTableViewCell1_x.h"
#include "account/centre/PersonalInfoCenterTableViewCell2_x.h"
#include "account/centre/PersonalInfoCenterTableViewCell3_x.h"
#include "account/centre/UserInfoReply.h"
#include "core/api/AccountApi.h"
#include "core/api/VersionApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/WeChatClient.h"

#include <QDesktopServices>
#include <QUrl>

// Kept as bare digits, because it also goes into the tel: address; groupedPhone() adds the dashes
// for display.
const QString PersonalInfoCenterViewController::ServicePhone = QStringLiteral("4008001234");

namespace {
constexpr int NoticeBellSize = 17;
const QString PlaceholderAvatar = QStringLiteral("登录默认头像（ios）.png");

// Cuts after the third and the sixth digit and leaves the rest whole, so ten digits come out as
// groups of 3, 3 and 4.
QString groupedPhone(const QString &digits) {
    return digits.left(3) + QLatin1Char('-') + digits.mid(3, 3) + QLatin1Char('-') + digits.mid(6);
}
} // namespace

void PersonalInfoCenterViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("我的"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->addHeaderWithCallback([this] { requestUserInfo(); });
    setMyTableView(m_tableView);
    m_tableView->show();
    navigationItem()->setHidesBackButton(true);
    if (leftbtn())
        leftbtn()->hide();
    rightBtn()->setImage(Image::named(QStringLiteral("通知—iphone.png"), QSize(NoticeBellSize, NoticeBellSize)));
    rightBtn()->setAccessibleName(QStringLiteral("通知"));
    rightBtn()->setImage(Image::named(QStringLiteral("通知—iphone（点击）.png"), QSize(NoticeBellSize, NoticeBellSize)),
                         Button::Highlighted);
    rightBtn()->setFixedSize(NoticeBellSize, NoticeBellSize);
    rightBtn()->show();
    m_notifImageTop = new ImageView(rightBtn());
    m_notifImageTop->setImage(Image::named(QStringLiteral("红点.png"), QSize(6, 6)));
    // The dot sits in the bell's top right corner: 17 - 6 = 11, so it covers 11 to 17 across. It
    // stays hidden until updateRedDot() finds a message.
    m_notifImageTop->setGeometry(NoticeBellSize - 6, 0, 6, 6);
    m_notifImageTop->hide();
    // The user's counts and accounts fill the tab: until they have come, their failure says so.
    setLoadRequests({AccountApi::UserInfoPath}, [this] { requestUserInfo(); });
    m_tableView->reloadData();
    // Its rows show the user as the session holds them; it asks the server again whenever it shows.
    reloadOnChange(ChangeNotice::Profile | ChangeNotice::Session, [this] { m_tableView->reloadData(); });
}

void PersonalInfoCenterViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
    if (mobileSession()->isLogin()) {
        // The dot shows at once from the count User already holds, without waiting for the request
        // that follows.
        updateRedDot();
        requestUserInfo();
    } else {
        presentLogin();
    }
}

void PersonalInfoCenterViewController::presentLogin() {
    // The sign-in screen being dismissed makes this tab appear again: one sign-in at a time.
    if (m_loginVc)
        return;
    ViewController *login = ScreenRegistry::shared()->create(QStringLiteral("LoginViewController"));
    // Set by property name, so this code needs neither the sign-in class nor its header.
    login->setProperty("wxdelegate", QVariant::fromValue(WeChatClient::shared()->delegate()));
    if (auto *screen = qobject_cast<FullScreenViewController *>(login)) {
        screen->setPassDelegate(this);
        // The callback may run after this tab has been destroyed. A QPointer turns null then,
        // where a captured this would dangle.
        QPointer<PersonalInfoCenterViewController> guard(this);
        screen->setDismissProcess([guard](int status) {
            if (!guard)
                return;
            // Signed in, the tab asks for the user as it shows again.
            if (status != 0) {
                // Cleared first, so that a later visit to this tab can present the sign-in screen
                // again. A status other than 0 means that no sign-in took place, and passValue()
                // then leaves the tab.
                guard->m_loginVc = nullptr;
                guard->passValue(QVariant());
            }
        });
    }
    // Recorded before presenting, so a second call made while the screen is coming up already
    // returns early.
    m_loginVc = login;
    presentViewController(new NavigationController(login), true);
}

// Ignores its value: the effect is to switch to the first tab, away from one that needs a
// signed-in user. The sign-in screen also holds this object as its pass delegate.
void PersonalInfoCenterViewController::passValue(const QVariant &) {
    if (TabBarController *shell = tabBarController())
        shell->setSelectedIndex(0);
}

void PersonalInfoCenterViewController::updateRedDot() {
    // toInt() gives 0 for an empty or non-numeric count, so the dot is hidden then just as it is
    // for "0".
    m_notifImageTop->setVisible(User::shareInstance()->msgCnt.toInt() >= 1);
}

// Called on a signed-in appearance, from the table's header callback and from the handler given to
// setLoadRequests; each call sends a new request.
void PersonalInfoCenterViewController::requestUserInfo() {
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::userInfo()));
}

void PersonalInfoCenterViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // The version check's reply holds nothing for this tab, so neither the dot nor the table is
    // touched.
    if (task->ident == VersionApi::VersionPath)
        return;
    if (mobileSession()->isLogin())
        updateRedDot();
    if (task->ident == AccountApi::UserInfoPath) {
        // toObject() turns a result that is not an object into an empty one, so storeUserInfo
        // always has an object to read from.
        storeUserInfo(ReplyModels::result(task->datas).toObject());
        m_tableView->reloadData();
    }
}

// Splits the reply in two: the user's own fields go into the shared User, while the invitation
// link and the two account summaries stay with this screen. TrueAssets feeds the real account's
// members and virtualAssets the simulated one's.
void PersonalInfoCenterViewController::storeUserInfo(const QJsonObject &result) {
    UserInfoReply::copyIntoUser(result, User::shareInstance());
    m_invite_url = UserInfoReply::text(result, QStringLiteral("invite_url"));
    const QJsonObject real = result.value(QStringLiteral("TrueAssets")).toObject();
    m_TotalProfit = UserInfoReply::text(real, QStringLiteral("TotalProfit"));
    m_LastProfit = UserInfoReply::text(real, QStringLiteral("LastProfit"));
    m_t_msg = UserInfoReply::text(real, QStringLiteral("msg"));
    // "0" is passed as the fallback for haveData, so an account missing from the reply is treated
    // as one without data.
    m_t_haveData = UserInfoReply::text(real, QStringLiteral("haveData"), QStringLiteral("0"));
    const QJsonObject simulated = result.value(QStringLiteral("virtualAssets")).toObject();
    m_TotalProfitRate = UserInfoReply::text(simulated, QStringLiteral("TotalProfitRate"));
    m_MonthProfitRate = UserInfoReply::text(simulated, QStringLiteral("MonthProfitRate"));
    m_v_msg = UserInfoReply::text(simulated, QStringLiteral("msg"));
    m_v_haveData = UserInfoReply::text(simulated, QStringLiteral("haveData"), QStringLiteral("0"));
}

// The page's builder and address are set before push(), so the screen is fully configured when it
// enters the stack.
void PersonalInfoCenterViewController::rightAction() {
    const User *user = User::shareInstance();
    auto *web = new WebViewController;
    web->setBuilder(QStringLiteral("message"));
    web->setReqUrlStr(WebAddress::messagePage());
    push(web);
    OrvexStatistician::event(QStringLiteral("clickMessageBtn"), {{QStringLiteral("userID"), user->userId}});
}

// Takes charge of the screen, which must not be null. Without a navigation controller there is no
// stack to put it on, so it is deleted instead of leaking.
void PersonalInfoCenterViewController::push(ViewController *screen) {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(screen, true);
    else
        screen->deleteLater();
}

// The name must be a key registered with the ScreenRegistry, spelt exactly the same.
void PersonalInfoCenterViewController::pushByName(const QString &className) {
    push(ScreenRegistry::shared()->create(className));
}

// Both rows of section 0 have this object as delegate, so the tag alone decides. 100 opens the
// user's own feed; 101 and 102 open the same list screen with a different title and action; the
// remaining 103 goes to checkAuthor().
void PersonalInfoCenterViewController::didClickInView(Button *btn, QWidget *, const IndexPath &) {
    const int tag = btn->tag();
    if (tag == PersonalInfoCenterTableViewCell0_1::HotPointTag) {
        ViewController *feeds = ScreenRegistry::shared()->create(QStringLiteral("HotPointViewController"));
        if (auto *screen = qobject_cast<FullScreenViewController *>(feeds))
            screen->setBuilder(QStringLiteral("mine"));
        push(feeds);
    } else if (tag == PersonalInfoCenterTableViewCell0_1::AttentionTag ||
               tag == PersonalInfoCenterTableViewCell0_1::FansTag) {
        const bool following = tag == PersonalInfoCenterTableViewCell0_1::AttentionTag;
        ViewController *list = ScreenRegistry::shared()->create(QStringLiteral("FancersViewController"));
        list->setTitle(following ? QStringLiteral("我的关注") : QStringLiteral("我的粉丝"));
        if (auto *screen = qobject_cast<FullScreenViewController *>(list))
            screen->setPassDic({{QStringLiteral("action"),
                                 following ? QStringLiteral("hisAttention") : QStringLiteral("hisFancers")}});
        push(list);
    } else {
        checkAuthor();
    }
}

void PersonalInfoCenterViewController::checkAuthor() {
    ViewController *verify = ScreenRegistry::shared()->create(QStringLiteral("VerifySeedUserViewController"));
    if (auto *screen = qobject_cast<FullScreenViewController *>(verify)) {
        // Counted before the push, so the new screen is not included and step is the index of the
        // screen now on top. With one screen on the stack step is "0", with two it is "1"; without
        // a navigation controller the depth counts as 1.
        const qsizetype depth = navigationController() ? navigationController()->viewControllers().size() : 1;
        screen->setPassDic({{QStringLiteral("step"), QString::number(depth - 1)}});
    }
    push(verify);
}

// The link comes from invite_url in the user-info reply, so sharing it depends on that reply
// having been stored.
void PersonalInfoCenterViewController::share() {
    Utils::sharePlatform(QStringLiteral("买基金，有人帮，与达人共享财富盛宴，点击注册"),
                         QStringLiteral("在Orbelune跟着牛人买基金,妈妈再也不担心我投资亏损了~"), m_invite_url);
}

int PersonalInfoCenterViewController::numberOfSections(TableView *) {
    return 4;
}

int PersonalInfoCenterViewController::numberOfRowsInSection(TableView *, int section) {
    // In order: personal and counts rows, real and simulated account, the banner, and three
    // service rows. A change here must be matched in heightForRow, cellForRow and didSelectRow,
    // which go by the same positions.
    static const int rows[] = {2, 2, 1, 3};
    return section >= 0 && section < 4 ? rows[section] : 0;
}

qreal PersonalInfoCenterViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0 : 20;
}

qreal PersonalInfoCenterViewController::heightForFooter(TableView *, int) {
    return 0;
}

qreal PersonalInfoCenterViewController::personalRowHeight() const {
    // The row is laid out for one line of motto; further lines grow it.
    const QFont font = Fonts::system(14);
    // One character is measured with the same width and font as the motto, so the difference
    // between the two heights is just the extra lines.
    const qreal oneLine = Utils::heightForText(QStringLiteral("一"), width() - 90, font);
    const qreal h = Utils::heightForText(User::shareInstance()->person_sign, width() - 90, font);
    // If one line measures 20 and the motto 60, the row becomes 95 + 60 - 20 = 135. A motto no
    // taller than one line leaves it at 95.
    return h > oneLine ? 95 + h - oneLine : 95;
}

qreal PersonalInfoCenterViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    switch (indexPath.section) {
    case 0:
        return indexPath.row == 0 ? personalRowHeight() : 60;
    case 1:
    case 2:
        return 70;
    default:
        return 45;
    }
}

// Each call builds a new cell. The fill methods count on this: they hide labels and change colours
// without ever setting them back.
TableViewCell *PersonalInfoCenterViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    const User *user = User::shareInstance();
    if (indexPath.section == 0 && indexPath.row == 0) {
        auto *cell = new PersonalInfoCenterTableViewCell0_0;
        fillPersonalCell(cell, indexPath);
        return cell;
    }
    if (indexPath.section == 0) {
        auto *cell = new PersonalInfoCenterTableViewCell0_1;
        cell->hotPointNumLB()->setText(user->publicCnt);
        cell->attentionNumLB()->setText(user->followCnt);
        cell->fanceNumLB()->setText(user->fansCnt);
        // Without the delegate and index path a press on one of the counts would not find its way
        // to didClickInView.
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        return cell;
    }
    if (indexPath.section == 1) {
        auto *cell = new PersonalInfoCenterTableViewCell1_x;
        fillAccountCell(cell, indexPath.row == 0);
        return cell;
    }
    if (indexPath.section == 2)
        return new PersonalInfoCenterTableViewCell3_x;
    auto *cell = new PersonalInfoCenterTableViewCell2_x;
    static const QString titles[] = {QStringLiteral("意见反馈"), QStringLiteral("客服电话"),
                                     QStringLiteral("关于Orbelune")};
    // Clamping keeps the index inside the three titles. Their order must match the rows that
    // didSelectRow handles in section 3.
    cell->leftTitleLB()->setText(titles[qBound(0, indexPath.row, 2)]);
    cell->signImageView()->hide();
    if (indexPath.row == 1)
        cell->rightTitleLB()->setText(groupedPhone(ServicePhone));
    else
        cell->rightTitleLB()->hide();
    return cell;
}

void PersonalInfoCenterViewController::fillPersonalCell(TableViewCell *row, const IndexPath &indexPath) {
    // The cast is unchecked, so the caller must pass a PersonalInfoCenterTableViewCell0_0, as
    // cellForRow does.
    auto *cell = static_cast<PersonalInfoCenterTableViewCell0_0 *>(row);
    const User *user = User::shareInstance();
    cell->signImageView()->hide();
    const QPixmap placeholder = Image::named(PlaceholderAvatar, QSize(60, 60));
    // With no avatar address the placeholder is the final picture and no load is started;
    // otherwise it is handed over along with the address.
    if (user->headimg.isEmpty())
        cell->potraintImageView()->setImage(placeholder);
    else
        cell->potraintImageView()->setImageWithURL(QUrl(user->headimg), placeholder);
    cell->userNameLB()->setText(user->nick);
    cell->descLB()->setText(user->person_sign);
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
}

void PersonalInfoCenterViewController::fillAccountCell(TableViewCell *row, bool real) {
    auto *cell = static_cast<PersonalInfoCenterTableViewCell1_x *>(row);
    cell->titleLB()->setText(real ? QStringLiteral("实盘账户") : QStringLiteral("模拟交易"));
    cell->hintImageView()->setImage(
        Image::named(real ? QStringLiteral("实盘账户") : QStringLiteral("模拟账户"), QSize(30, 30)));
    const QString haveData = real ? m_t_haveData : m_v_haveData;
    // Without data the row shrinks to one text: the other three labels are hidden and the
    // account's message takes the place of the total's caption.
    if (!ReplyCodes::isSet(haveData)) {
        cell->totalStateLB()->hide();
        cell->lastLabel()->hide();
        cell->lastProfitLB()->hide();
        cell->totalLabel()->setText(real ? m_t_msg : m_v_msg);
        return;
    }
    const QColor dark = Utils::getHexColor(QStringLiteral("333333"));
    if (real) {
        cell->totalStateLB()->setText(Utils::toFormatPriceString(m_TotalProfit));
        if (m_TotalProfit.toDouble() == 0)
            cell->totalStateLB()->setTextColor(dark);
        cell->lastProfitLB()->setText(m_LastProfit);
        cell->lastProfitLB()->toProfitLableWihtZeroColor(dark);
    } else {
        // The simulated account shows rates instead of amounts, so the captions set by the cell's
        // constructor are replaced.
        cell->totalLabel()->setText(QStringLiteral("总收益率"));
        cell->lastLabel()->setText(QStringLiteral("近一月收益"));
        // The text is set before toPercentLable(), which takes no argument and so has only the
        // label itself to work on.
        cell->totalStateLB()->setText(m_TotalProfitRate);
        cell->totalStateLB()->toPercentLable();
        cell->lastProfitLB()->setText(m_MonthProfitRate);
        cell->lastProfitLB()->toPercentLable();
    }
}

// The counts row, section 0 row 1, has no branch: its buttons report through didClickInView
// instead. A position not listed here does nothing.
void PersonalInfoCenterViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    const int section = indexPath.section;
    const int row = indexPath.row;
    if (section == 0 && row == 0) {
        pushByName(QStringLiteral("UserInfoViewController"));
    } else if (section == 1) {
        // Neither of these two screens is registered by registerAccountScreens(), so their keys
        // must be registered elsewhere before this runs.
        pushByName(row == 0 ? QStringLiteral("MyRichViewController") : QStringLiteral("SimulateViewController"));
    } else if (section == 2) {
        share();
    } else if (section == 3 && row == 0) {
        pushByName(QStringLiteral("FeedbackViewController"));
    } else if (section == 3 && row == 1) {
        // Hands the number to the system's handler for tel: addresses; what happens next depends
        // on the platform.
        QDesktopServices::openUrl(QUrl(QStringLiteral("tel:") + ServicePhone));
    } else if (section == 3 && row == 2) {
        pushByName(QStringLiteral("AboutViewController"));
    }
}
