/*
 * Runs the sign-in form from building it to reporting how it ended. Footer taps arrive in
 * footerBtnDidClick() by tag and either push a sign-up or password screen or start one of two
 * requests. Replies come back through processTask(), which fills the User, saves the session and
 * calls finish(), or goes on to WeChat sign-up when the reply brings no full phone number.
 * m_requesting lets one sign-in request run at a time, and m_finished makes the first outcome the
 * only one reported.
 */
#include "account/login/LoginViewController.h"

#include "account/common/AccountField.h"
#include "account/common/FlowEnd.h"
#include "account/common/LaidOutWidgets.h"
#include "account/common/SubmitButtonStyle.h"
#include "account/common/TaskSecrets.h"
#include "account/login/LoginFooterView.h"
#include "account/login/LoginReply.h"
#include "account/login/LoginTableViewCell.h"
#include "core/api/AccountApi.h"
#include "core/app/AppDelegate.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FocusLanding.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/SocialKit.h"
#include "platform/Window.h"

#include <QVBoxLayout>

namespace {
constexpr int PhoneLength = 11;
constexpr int PasswordMinimum = 6;
// The one login-password rule (Utils::checkPassword) allows 18 characters; the field holds no more.
constexpr int PasswordMaximum = 18;
const QString ScreenName = QStringLiteral("LoginViewController");
} // namespace

LoginViewController::LoginViewController() = default;

void LoginViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Both finish() and the sign-up screen pushed by pushRegist() report through this process, so
    // it is wrapped before either can take it.
    setDismissProcess(FlowEnd::once(dismissProcess()));
    setNavTitle(QStringLiteral("登录"));
    rightBtn()->setText(QStringLiteral("注册"));
    // A screen opened with the builder "reg" does not offer the sign-up button in its bar.
    rightBtn()->setVisible(builder() != QStringLiteral("reg"));
    Utils::setComeLogin(QStringLiteral("YES"));
    buildForm();
}

void LoginViewController::buildForm() {
    const int screenHeight = Window::Height;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    // Sizes scale from a design 667 high, multiplying before the integer division: a height of 480
    // gives 480 * 250 / 667 = 179, while 250 / 667 on its own would be 0.
    header->setFixedHeight(screenHeight * 250 / 667);
    const int side = screenHeight * 75 / 667;
    auto *avatar = new Label(header);
    avatar->setPixmap(Image::named(QStringLiteral("登录默认头像（ios）.png"), QSize(side, side)));
    // Subtracting half the side centres the picture on a point: at a height of 667 its middle is
    // at 170 and its top at 170 - 37 = 133.
    avatar->setGeometry((Window::Width - side) / 2, screenHeight * 170 / 667 - side / 2, side, side);
    m_closeButton = new Button(header);
    m_closeButton->setImage(Image::named(QStringLiteral("登录-关闭"), QSize(22, 22)));
    m_closeButton->setAccessibleName(QStringLiteral("关闭"));
    m_closeButton->setGeometry(10, 25, 40, 40);
    connect(m_closeButton, &Button::clicked, this, [this] { cancelAction(); });
    // The bar is hidden: the back keys close the sheet as this button does.
    setKeyBackButton(m_closeButton);
    layout->addWidget(header);

    // The shortest screen gets lower rows, and below a smaller gap above the sign-in button.
    const int rowHeight = screenHeight == 480 ? 45 : 50;
    auto *phoneCell = new LoginTableViewCell(this);
    phoneCell->setFixedHeight(rowHeight);
    m_phoneInput = phoneCell->valueTF();
    m_phoneInput->setLeftIcon(QStringLiteral("登录-手机号码.png"), 54, QRectF(17.5, 8.75, 22.5, 22.5));
    m_phoneInput->setPlaceholderText(QStringLiteral("请输入手机号码"));
    m_phoneInput->setInputMethodHints(Qt::ImhDigitsOnly);
    m_phoneInput->setMaxLength(PhoneLength);
    m_rightViewBtn = m_phoneInput->addClearButton(50, QRect(12, 8, 25, 25));
    // Starts with the number the session remembers, cut to what the field can hold.
    m_phoneInput->setText(User::shareInstance()->phone.left(PhoneLength));
    layout->addWidget(phoneCell);

    auto *passwordCell = new LoginTableViewCell(this);
    passwordCell->setFixedHeight(rowHeight);
    m_passwordInput = passwordCell->valueTF();
    m_passwordInput->setLeftIcon(QStringLiteral("登录-密码.png"), 54, QRectF(17.5, 8.75, 22.5, 22.5));
    m_passwordInput->setPlaceholderText(QStringLiteral("请输入密码"));
    m_passwordInput->setMaxLength(PasswordMaximum);
    m_passwordInput->addSecureToggle(50, QRect(12, 8, 25, 25));
    layout->addWidget(passwordCell);

    m_footer = new LoginFooterView(this);
    m_footer->setFixedHeight(screenHeight * 260 / 667);
    m_footer->setDelegate(this);
    m_footer->forgetButton()->show();
    DesktopKeys::setSubmitButton(this, m_footer->loginBtn());
    FocusLanding::setLanding(this, m_phoneInput);
    m_footer->setTopConstraint(screenHeight == 480 ? 10 : 15);
    // Gives the footer its full width at once, so its buttons are placed for that width before the
    // layout first runs.
    m_footer->resize(Window::Width, m_footer->height());
    layout->addWidget(m_footer);
    layout->addStretch();
    applySubmitButtonStyle(m_footer->loginBtn());
    // Called by hand so that the sign-in and clear buttons match the number filled in above. It
    // reads both fields, the clear button and the footer, so it has to come after all of them are
    // built.
    textFieldTextDidChange(m_phoneInput);
    showLaidOutWidgets(layout);
}

void LoginViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // Undone in viewWillDisappear(), so a screen pushed from here finds the bar showing again.
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(true);
}

void LoginViewController::viewDidAppear(bool animated) {
    FullScreenViewController::viewDidAppear(animated);
    // Signed in meanwhile (WeChat sign-up finished): the sign-in is done, once what covered it has gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Queued, so this is asked after the current appearance has been handled. With a sheet
            // still on top nothing happens, and the next appearance asks again. Qt drops the call
            // if this screen is deleted first.
            if (mobileSession()->isLogin() && !presentedViewController())
                finish(0);
        },
        Qt::QueuedConnection);
}

void LoginViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    // Runs on each departure, also when another screen is merely pushed on top.
    Utils::setComeLogin(QString());
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(false);
}

void LoginViewController::textFieldTextDidChange(QLineEdit *) {
    updateLoginButton();
    // The clear shows while there is a phone to clear, wherever the focus is: Tab and Shift+Tab meet it alike.
    m_rightViewBtn->setVisible(!m_phoneInput->text().isEmpty());
}

void LoginViewController::updateLoginButton() {
    // Only lengths count here: 11 characters of phone with a 5-character password keep the button
    // off, and a sixth turns it on.
    m_footer->loginBtn()->setEnabled(m_phoneInput->text().size() >= PhoneLength &&
                                     m_passwordInput->text().size() >= PasswordMinimum);
}

void LoginViewController::footerBtnDidClick(Button *btn) {
    // LoginTag has no case of its own: the sign-in button reaches requestLogin() through the
    // default, as would a button with an unlisted tag. Tag 200 is deliberately without effect.
    switch (btn->tag()) {
    case LoginFooterView::ForgetTag:
        pushRegist(QStringLiteral("findpwd"));
        break;
    case LoginFooterView::FindTag:
        pushRegist(QStringLiteral("find"));
        break;
    case LoginFooterView::RegistTag:
        rightAction();
        break;
    case LoginFooterView::WeChatTag:
        wxLogin();
        break;
    case 200:
        break;
    default:
        requestLogin();
        break;
    }
}

void LoginViewController::rightAction() {
    pushRegist(QStringLiteral("regist"));
}

void LoginViewController::pushRegist(const QString &builder) {
    NavigationController *nav = navigationController();
    auto *screen = qobject_cast<FullScreenViewController *>(
        ScreenRegistry::shared()->create(QStringLiteral("RegistCommitViewController")));
    // Without a navigation controller the new screen has no parent to take it, so it is deleted
    // here; deleting null does nothing.
    if (!nav || !screen) {
        delete screen;
        return;
    }
    screen->setBuilder(builder);
    // Only sign-up can end with somebody signed in. The two password modes, "findpwd" and "find",
    // get no completion and simply lead back here.
    if (builder == QStringLiteral("regist")) {
        screen->setPassValue(QStringLiteral("login"));
        // A new user is signed in at the end of sign-up: that ends this sign-in too.
        const FlowEnd::Process process = dismissProcess();
        // The lambda holds a copy of the process instead of this screen, so it does not depend on
        // the screen's lifetime. Any status but 0 is swallowed: leaving sign-up early keeps the
        // sign-in open.
        screen->setDismissProcess([process](int status) {
            if (status == 0)
                process(0);
        });
    }
    nav->pushViewController(screen, true);
}

void LoginViewController::requestLogin() {
    // The flag is shared with requestWxLogin(), so a password sign-in cannot start while a WeChat
    // one is waiting, nor the other way round.
    if (m_requesting)
        return;
    // The button is off for short input, but requestLogin() is public and can be called without
    // it, so empty fields are caught again here.
    if (m_phoneInput->text().isEmpty()) {
        showAlert(QStringLiteral("请输入手机号"));
        return;
    }
    if (m_passwordInput->text().isEmpty()) {
        showAlert(QStringLiteral("请输入密码"));
        return;
    }
    HUD()->show(true);
    // Raised before the request leaves, so that the reply or error that lowers it cannot come
    // first.
    m_requesting = true;
    DataCenter::datacenter()->requestServer(constructNetTask(
        AccountApi::login(m_phoneInput->text(), m_passwordInput->text(), AppDelegate::deviceTokenString())));
}

void LoginViewController::wxLogin() {
    // The answer may come after the screen has been closed; the guarded pointer is null by then
    // and the answer is dropped.
    QPointer<LoginViewController> guard(this);
    SocialKit::shared()->fetchWeChatCredential(
        [guard](std::optional<SocialKit::WeChatCredential> credential, const QString &error) {
            if (!guard)
                return;
            // No credential and an empty error ends quietly, with no alert and the form left as it
            // was.
            if (credential)
                guard->requestWxLogin(credential->token, credential->openid);
            else if (!error.isEmpty())
                guard->showAlert(QStringLiteral("微信登录失败:%1").arg(error));
        });
}

void LoginViewController::requestWxLogin(const QString &token, const QString &openid) {
    if (token.isEmpty() || m_requesting)
        return;
    m_requesting = true;
    DataCenter::datacenter()->requestServer(
        constructNetTask(AccountApi::loginWx(token, openid, AppDelegate::deviceTokenString())));
}

void LoginViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // The password branch below still reads user_mobile from the task's parameters, so this call
    // must leave that entry in place.
    forgetTaskSecrets(task);
    MobileSession *session = mobileSession();
    User *user = session->user();
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    if (task->ident == AccountApi::LoginPath) {
        // Lowered first in both branches, so the form can send again whatever follows.
        m_requesting = false;
        session->setIsLogin(true);
        LoginReply::fillUser(user, result, LoginReply::Kind::Password);
        // The number signed in with is the account's, whatever the form was filled with before.
        user->phone = task->params.value(QStringLiteral("user_mobile")).toString();
        m_passwordInput->clear();
        OrvexStatistician::profileSignInWithPUID(user->userId);
        // Saved once the user is complete and before finish(), so whoever learns of the sign-in
        // finds it stored.
        session->save();
        finish(0);
    } else if (task->ident == AccountApi::LoginWxPath) {
        m_requesting = false;
        LoginReply::fillUser(user, result, LoginReply::Kind::WeChat);
        // A reply with a full phone number belongs to a finished account. An empty one has size 0,
        // below 11, so the user is kept and saved without being marked as signed in, and
        // toWxRegist() collects the rest.
        const bool bound = user->phone.size() >= PhoneLength;
        if (bound)
            session->setIsLogin(true);
        OrvexStatistician::profileSignInWithPUID(user->userId, QStringLiteral("WeiXin"));
        session->save();
        if (bound)
            finish(0);
        else
            toWxRegist();
    }
}

void LoginViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    forgetTaskSecrets(task);
    if (task->ident == AccountApi::LoginPath) {
        m_requesting = false;
        // A failed password sign-in also marks the session as signed out and stores that; a failed
        // WeChat one only lets the form send again.
        mobileSession()->setIsLogin(false);
        mobileSession()->save();
    } else if (task->ident == AccountApi::LoginWxPath) {
        m_requesting = false;
    }
}

void LoginViewController::toWxRegist() {
    SocialKit::shared()->cancelWeChatAuthorization();
    auto *screen = qobject_cast<FullScreenViewController *>(
        ScreenRegistry::shared()->create(QStringLiteral("WxRegistViewController")));
    if (!screen)
        return;
    screen->setBuilder(QStringLiteral("step1"));
    // Hands this screen over as a plain QObject pointer, so the receiver must ask for a QObject *
    // to get it out of the variant.
    screen->setPassValue(QVariant::fromValue<QObject *>(this));
    QPointer<LoginViewController> guard(this);
    // Only a completed sign-up counts. Any other status leaves the session and this screen
    // unchanged.
    screen->setDismissProcess([guard](int status) {
        if (status != 0 || !guard)
            return;
        guard->mobileSession()->setIsLogin(true);
        guard->mobileSession()->save();
        // Back on screen signed in, the sign-in screen ends itself (viewDidAppear).
        if (guard->presentedViewController())
            guard->presentedViewController()->dismissViewController(false);
    });
    // The sign-up gets a navigation controller of its own, so dismissing that one sheet removes
    // all its steps together.
    presentViewController(new NavigationController(screen), true);
}

void LoginViewController::cancelAction() {
    // Only closing tells the delegate, with an invalid value and before the completion gets status
    // 2.
    if (PassValueDelegate *delegate = passDelegate())
        delegate->passValue(QVariant());
    finish(2);
}

void LoginViewController::finish(int status) {
    // The close button, a reply and viewDidAppear() can each get here. The first status wins: a
    // sign-in reply that comes after closing cannot turn 2 into 0.
    if (m_finished)
        return;
    m_finished = true;
    FlowEnd::leave(this, ScreenName, status, dismissProcess());
}
