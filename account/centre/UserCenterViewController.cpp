/*
 * Runs the personal centre as one table whose header, rows and actions follow the signed-in state.
 * Each appearance goes through showState, which picks the header, reloads the table and, when
 * signed in, requests the user's data; processTask stores the reply in the shared User and reloads
 * again. Row titles double as keys: cellForRow and didSelectRow compare them to decide tips, dots
 * and screens. Sign-in and sign-up report back through callbacks, and the alerts through
 * clickedButtonAtIndex.
 */
#include "account/centre/UserCenterViewController.h"

#include "account/centre/UserCenterHeaderView.h"
#include "account/centre/UserCenterUnloginHeaderView.h"
#include "account/profile/SignOut.h"
#include "account/profile/UserCenterOneStyleCell.h"
#include "account/profile/UserCenterTwoStyleCell.h"
#include "account/risk/RiskResultModel.h"
#include "core/api/AccountApi.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/BuyGate.h"
#include "core/session/MobileSession.h"
#include "core/session/RiskLevel.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WeChatClient.h"

#include <QJsonObject>

namespace {
constexpr int BellSize = 17;
constexpr int HeaderHeight = 200;
const QString DefaultAvatar = QStringLiteral("登录默认头像（ios）.png");
const QString RiskTitle = QStringLiteral("风险测评");
const QString NoticeTitle = QStringLiteral("通知中心");
constexpr int SignOutTag = 0;
constexpr int RealNameTag = 1;

// The tip key is added only for a valid QVariant, and a null QString still makes one, so menu1
// carries an empty tip while menu4 has no such key.
QVariantMap menu(const QString &title, const QVariant &tip = QVariant()) {
    QVariantMap item{{QStringLiteral("title"), title}};
    if (tip.isValid())
        item.insert(QStringLiteral("tip"), tip);
    return item;
}
} // namespace

void UserCenterViewController::viewDidLoad() {
    TableScreen::viewDidLoad();
    setNavTitle(QStringLiteral("个人中心"));
    const Menu menu1 = menu(QStringLiteral("个人信息"), QString());
    const Menu menu2 = menu(QStringLiteral("实名认证"), QString());
    const Menu menu3 = menu(RiskTitle, QStringLiteral("未进行风险测评"));
    const Menu menu4 = menu(NoticeTitle);
    const Menu menu5 = menu(QStringLiteral("常见问题"));
    const Menu menu6 = menu(QStringLiteral("意见反馈"));
    const Menu menu7 = menu(QStringLiteral("关于Orbelune"));
    // Each inner list is one table section. Signed out, the first group is missing and the risk
    // row moves from section 1 to section 0, so code that handles a row must go by title, not
    // position.
    m_menus = {{menu1, menu2}, {menu3, menu4}, {menu5, menu6, menu7}};
    m_unLonginedMenus = {{menu3, menu4}, {menu5, menu6, menu7}};
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    rightBtn()->setImage(Image::named(QStringLiteral("通知—iphone.png"), QSize(BellSize, BellSize)));
    rightBtn()->setAccessibleName(QStringLiteral("通知"));
    rightBtn()->setImage(Image::named(QStringLiteral("通知—iphone（点击）.png"), QSize(BellSize, BellSize)),
                         Button::Highlighted);
    rightBtn()->setFixedSize(BellSize, BellSize);
    // A child of the bell button, so it hides with it; x = 17 - 6 = 11 puts the dot in the top
    // right corner.
    m_notifImageTop = new ImageView(rightBtn());
    m_notifImageTop->setImage(Image::named(QStringLiteral("红点.png"), QSize(6, 6)));
    m_notifImageTop->setGeometry(BellSize - 6, 0, 6, 6);
    m_notifImageTop->hide();
}

void UserCenterViewController::viewWillAppear(bool animated) {
    TableScreen::viewWillAppear(animated);
    showState();
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

// The header and the rows for the session as it is now.
void UserCenterViewController::showState() {
    // The header is chosen before reloadData because viewForHeader hands out m_headView for
    // section 0. The request goes last, so the stored name shows while the reply is awaited.
    if (mobileSession()->isLogin()) {
        showSignedInHeader();
        m_tableView->reloadData();
        sendReqestData();
    } else {
        showSignedOutHeader();
        m_tableView->reloadData();
    }
}

void UserCenterViewController::showSignedOutHeader() {
    rightBtn()->hide();
    // Built once and kept, so each button is connected a single time; connecting on every call
    // would run its action several times per click.
    if (!m_signedOutHeader) {
        m_signedOutHeader = makeSectionView<UserCenterUnloginHeaderView>(this);
        Brassel::blueCenterStyle(m_signedOutHeader->LoginButton());
        Brassel::blueWhiteStyle(m_signedOutHeader->RegistButton());
        connect(m_signedOutHeader->LoginButton(), &Button::clicked, this, [this] { loginAction(); });
        connect(m_signedOutHeader->RegistButton(), &Button::clicked, this, [this] { registAction(); });
    }
    m_signedOutHeader->resize(width(), HeaderHeight);
    m_headView = m_signedOutHeader;
}

void UserCenterViewController::showSignedInHeader() {
    const User *user = User::shareInstance();
    rightBtn()->show();
    m_notifImageTop->setVisible(user->msgCnt.toInt() >= 1);
    if (!m_signedInHeader)
        m_signedInHeader = makeSectionView<UserCenterHeaderView>(this);
    UserCenterHeaderView *header = m_signedInHeader;
    // The assets come with the user's reply.
    header->amountLabel()->clear();
    // The phone stands in for an empty nickname. storeUserInfo applies the same rule when the
    // reply comes, so keep the two alike.
    header->nameLable()->setText(user->nick.isEmpty() ? user->phone : user->nick);
    ImageView *avatar = header->headImage();
    const QPixmap placeholder = Image::named(DefaultAvatar, avatar->size());
    // An address shorter than two characters counts as no picture and gives the placeholder alone.
    if (user->headimg.size() >= 2)
        avatar->setImageWithURL(QUrl(user->headimg), placeholder);
    else
        avatar->setImage(placeholder);
    m_headView = header;
}

void UserCenterViewController::sendReqestData() {
    if (!mobileSession()->isLogin())
        return;
    // The header lets the assets go each time: until the user's reply has come again, its failure says so.
    setLoadRequests({AccountApi::UserInfoPath}, [this] { requestUserInfo(); });
    requestUserInfo();
}

void UserCenterViewController::requestUserInfo() {
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::userInfo()));
}

void UserCenterViewController::commitRisk() {
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::riskLevel()));
}

// Replies are told apart by request path. Both handled kinds end in a reload, as the user's reply
// may change the risk tip; other replies return first and leave the table alone.
void UserCenterViewController::processTask(NetTask *task) {
    TableScreen::processTask(task);
    if (task->ident == AccountApi::UserInfoPath) {
        storeUserInfo(ReplyModels::result(task->datas).toObject());
    } else if (task->ident == AssetsApi::RiskLevelPath) {
        // The result screen gets its RiskResultModel, built from the reply, before it is pushed. A
        // screen that is not a FullScreenViewController is pushed without one.
        ViewController *next = ScreenRegistry::shared()->create(QStringLiteral("RiskTestResultViewController"));
        if (auto *result = qobject_cast<FullScreenViewController *>(next))
            result->setPassValue(QVariant::fromValue(
                Utils::objectWithDictionary<RiskResultModel>(QVariant(ReplyModels::result(task->datas)))));
        push(next);
    } else {
        return;
    }
    m_tableView->reloadData();
}

void UserCenterViewController::storeUserInfo(const QJsonObject &result) {
    User *user = User::shareInstance();
    const auto text = [&result](const char *key) {
        return Utils::getNotNilString(result.value(QLatin1String(key)).toVariant());
    };
    user->nick = text("nickname");
    user->headimg = text("headimgurl");
    user->id_card = text("id_number");
    user->phone = text("user_mobile");
    user->bank_card = text("card_no");
    user->um_account_name = text("user_name");
    user->bank_name = text("bank_name");
    user->assets = text("assets");
    // The cast gives null while the signed-out header is current, so only a signed-in header is
    // written to. The picture is not set here; a new headimg shows when showSignedInHeader next
    // runs.
    if (auto *header = qobject_cast<UserCenterHeaderView *>(m_headView); header && mobileSession()->isLogin()) {
        header->nameLable()->setText(user->nick.isEmpty() ? user->phone : user->nick);
        header->amountLabel()->setText(Utils::toFormatPriceString(user->assets));
    }
    m_isRiskTest = RiskLevel::isTested(text("risk_level"));
}

QList<QList<UserCenterViewController::Menu>> UserCenterViewController::sections() const {
    return mobileSession()->isLogin() ? m_menus : m_unLonginedMenus;
}

int UserCenterViewController::numberOfSections(TableView *) {
    // Signed in there are 3 menu sections plus one for sign-out, so 4; signed out there are 2. The
    // extra section's index equals the size of the list, which is how the other callbacks
    // recognise it.
    return int(sections().size()) + (mobileSession()->isLogin() ? 1 : 0);
}

int UserCenterViewController::numberOfRowsInSection(TableView *, int section) {
    const QList<QList<Menu>> all = sections();
    return section < all.size() ? int(all.at(section).size()) : 1;
}

qreal UserCenterViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal UserCenterViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? HeaderHeight : 10;
}

QWidget *UserCenterViewController::viewForHeader(TableView *, int section) {
    if (section == 0)
        return m_headView;
    // Taken by reference: operator[] adds a null entry for a new section and the assignment below
    // fills it, so each spacer is made once and reused. Nothing may be inserted into the hash in
    // between, as that could invalidate the reference.
    QWidget *&spacer = m_spacers[section];
    if (!spacer)
        spacer = makeSectionView<QWidget>(this);
    return spacer;
}

qreal UserCenterViewController::heightForFooter(TableView *, int) {
    return 0;
}

TableViewCell *UserCenterViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    const QList<QList<Menu>> all = sections();
    // Must stay ahead of the lookup below, because the sign-out section lies outside the lists and
    // at() requires a valid index.
    if (indexPath.section >= all.size())
        return new UserCenterOneStyleCell;
    const Menu item = all.at(indexPath.section).value(indexPath.row);
    const QString title = item.value(QStringLiteral("title")).toString();
    auto *cell = new UserCenterTwoStyleCell;
    cell->TitleLabel()->setText(title);
    cell->setDisclosure(true);
    cell->TipLabel()->setText(title == RiskTitle && !m_isRiskTest ? item.value(QStringLiteral("tip")).toString()
                                                                  : QString());
    if (title == NoticeTitle && mobileSession()->isLogin() && User::shareInstance()->msgCnt.toInt() >= 1) {
        // The dot belongs to the title label and is destroyed with it. m_notifImage points to the
        // latest one and, being a QPointer, turns null when that dot goes.
        m_notifImage = new ImageView(cell->TitleLabel());
        m_notifImage->setImage(Image::named(QStringLiteral("红点.png"), QSize(6, 6)));
        m_notifImage->setGeometry(60, 0, 6, 6);
    }
    return cell;
}

void UserCenterViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    const bool signedIn = mobileSession()->isLogin();
    const QList<QList<Menu>> all = sections();
    // Only the signed-in table has this section, at index 3. The tap merely asks; signing out
    // happens in clickedButtonAtIndex.
    if (indexPath.section >= all.size()) {
        auto *alert = new AlertView(QStringLiteral("Orbelune"), QStringLiteral("确定退出当前账号吗?"), this,
                                    QStringLiteral("取消"), {QStringLiteral("确定")});
        alert->setTag(SignOutTag);
        alert->show();
        return;
    }
    const QString title = all.at(indexPath.section).value(indexPath.row).value(QStringLiteral("title")).toString();
    // Tested before the title branches below, so that signed out these two rows lead to sign-in
    // instead of their own pages. The callback is empty: the user has to tap the row again
    // afterwards.
    if (!signedIn && (title == RiskTitle || title == NoticeTitle)) {
        presentSignIn(QStringLiteral("LoginViewController"), [](int) {});
    } else if (title == QStringLiteral("常见问题")) {
        pushByName(QStringLiteral("AskViewController"));
    } else if (title == QStringLiteral("意见反馈")) {
        pushByName(QStringLiteral("FeedbackViewController"));
    } else if (title == QStringLiteral("关于Orbelune")) {
        pushByName(QStringLiteral("AboutViewController"));
    } else if (title == QStringLiteral("个人信息")) {
        pushByName(QStringLiteral("UserInfoViewController"));
    } else if (title == QStringLiteral("实名认证")) {
        if (BuyGate::isRealNameAuthenticated(User::shareInstance()))
            pushByName(QStringLiteral("AuthorInfoViewController"));
        else
            pushAuthMe();
    } else if (title == RiskTitle) {
        openRisk();
    } else if (title == NoticeTitle) {
        pushByName(QStringLiteral("NotifcationCenterViewController"));
    }
}

// A tested user's result is fetched first, and processTask opens its screen when the reply
// arrives. An untested user goes to the test only once authenticated; otherwise an alert asks for
// that step.
void UserCenterViewController::openRisk() {
    if (m_isRiskTest)
        commitRisk();
    else if (BuyGate::isRealNameAuthenticated(User::shareInstance()))
        pushByName(QStringLiteral("RiskTestViewController"));
    else
        showAlert(QStringLiteral("请您先实名认证再进行测评"));
}

void UserCenterViewController::rightAction() {
    pushByName(QStringLiteral("NotifcationCenterViewController"));
}

// Takes over the screen: with no navigation controller to hold it, it is deleted instead of
// leaking. Callers must set it up beforehand and not use it afterwards.
void UserCenterViewController::push(ViewController *screen) {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(screen, true);
    else
        screen->deleteLater();
}

void UserCenterViewController::pushByName(const QString &className) {
    push(ScreenRegistry::shared()->create(className));
}

void UserCenterViewController::pushAuthMe() {
    ViewController *authMe = ScreenRegistry::shared()->create(QStringLiteral("AuthMeViewController"));
    authMe->setProperty("authorStyle", QStringLiteral("step1"));
    push(authMe);
}

// The process callback is handed to the screen before it is presented and later receives a status,
// of which the callers here take 0 as success. It is dropped if the screen is not a
// FullScreenViewController.
void UserCenterViewController::presentSignIn(const QString &className, std::function<void(int)> process) {
    ViewController *screen = ScreenRegistry::shared()->create(className);
    screen->setProperty("wxdelegate", QVariant::fromValue(WeChatClient::shared()->delegate()));
    if (auto *full = qobject_cast<FullScreenViewController *>(screen)) {
        if (className == QLatin1String("RegistCommitViewController"))
            full->setBuilder(QStringLiteral("regist"));
        full->setDismissProcess(std::move(process));
    }
    presentViewController(new NavigationController(screen), true);
}

void UserCenterViewController::loginAction() {
    // The callback may run after this centre is gone, so it holds a QPointer and checks it before
    // use.
    QPointer<UserCenterViewController> guard(this);
    presentSignIn(QStringLiteral("LoginViewController"), [guard](int status) {
        // A user signed in whose identity number is short has not finished the WeChat sign-up.
        if (!guard || status != 0 || User::shareInstance()->id_card.size() >= 6)
            return;
        // Reached only after status 0 with fewer than 6 characters in id_card: a length of 5 gets
        // here, 6 does not.
        ViewController *next = ScreenRegistry::shared()->create(QStringLiteral("WxRegistViewController"));
        if (auto *wxRegist = qobject_cast<FullScreenViewController *>(next)) {
            wxRegist->setBuilder(QStringLiteral("step1"));
            wxRegist->setDismissProcess([](int) {});
        }
        guard->push(next);
    });
}

void UserCenterViewController::registAction() {
    QPointer<UserCenterViewController> guard(this);
    presentSignIn(QStringLiteral("RegistCommitViewController"), [guard](int status) {
        if (guard && status == 0)
            guard->showSucessAlert();
    });
}

void UserCenterViewController::showSucessAlert() {
    auto *alert = new AlertView(QStringLiteral("注册成功!"), QStringLiteral("是否进行实名认证?"), this,
                                QStringLiteral("暂不"), {QStringLiteral("确定")});
    alert->setTag(RealNameTag);
    alert->show();
}

void UserCenterViewController::clickedButtonAtIndex(AlertView *alertView, int buttonIndex) {
    // Index 1 is the confirming button in both alerts; any other answer changes nothing. The tag
    // then tells which question was asked.
    if (buttonIndex != 1)
        return;
    if (alertView->tag() == RealNameTag)
        pushAuthMe();
    else if (alertView->tag() == SignOutTag)
        signOut();
}

void UserCenterViewController::signOut() {
    SignOut::run();
    // This centre forgets the number as well.
    User::shareInstance()->phone.clear();
    MobileSession::shareInstance()->save();
    // Reset before showState reloads the table, so the risk row shows its untested tip again
    // instead of keeping the last user's state.
    m_isRiskTest = false;
    showState();
}
