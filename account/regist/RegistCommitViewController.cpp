/*
 * Runs one form of phone, code and password as either sign-up or password reset, chosen by
 * isRegist(). Footer taps reach regBtnDidClick(), and replies reach processTask(), which branches
 * on the task's ident. Sign-up takes two requests: the register reply stores the phone and starts
 * a login with m_pendingPassword, and the login reply leads through loginSucceeded() to
 * closeSignUp(). m_submitting stays true across both until the login reply or an error. A reset
 * takes one request and returns to the root screen.
 */
#include "account/regist/RegistCommitViewController.h"

#include "account/common/AccountField.h"
#include "account/common/AgreementPageOpener.h"
#include "account/common/FlowEnd.h"
#include "account/common/LaidOutWidgets.h"
#include "account/common/SmsCountdown.h"
#include "account/common/SubmitButtonStyle.h"
#include "account/common/TaskSecrets.h"
#include "account/login/LoginReply.h"
#include "account/regist/RegistViewCellTableViewCell_new.h"
#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {
constexpr int FieldLimit = 20;
// The one login-password rule (Utils::checkPassword) allows 18 characters; the field holds no more.
constexpr int PasswordLimit = 18;
const QString PasswordRuleMessage = QStringLiteral("密码长度应为6-18个字符");
} // namespace

RegistCommitViewController::RegistCommitViewController() = default;

void RegistCommitViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Wraps the caller's block before closeSignUp() or the follow-up screen's callback can take a
    // copy of it.
    setDismissProcess(FlowEnd::once(dismissProcess()));
    setNavTitle(isRegist() ? QStringLiteral("注册Orbelune") : QStringLiteral("找回密码"));
    buildForm();
}

void RegistCommitViewController::buildForm() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 25, 0, 0);
    layout->setSpacing(0);
    const QRectF icon(0, 8.75, 22.5, 22.5);

    auto *phoneCell = new RegistViewCellTableViewCell_new(this);
    m_nickNameTF = phoneCell->valueTF();
    m_nickNameTF->setLeftIcon(QStringLiteral("登录-手机号码.png"), 34, icon);
    m_nickNameTF->setPlaceholderText(QStringLiteral("请输入手机号"));
    m_nickNameTF->setClearButtonEnabled(true);
    m_nickNameTF->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_nickNameTF->setMaxLength(FieldLimit);
    layout->addWidget(phoneCell);

    auto *codeCell = new RegistViewCellTableViewCell_new(this);
    m_keyCodeTF = codeCell->valueTF();
    m_keyCodeTF->setLeftIcon(QStringLiteral("登录-验证码.png"), 34, icon);
    m_keyCodeTF->setPlaceholderText(QStringLiteral("请输入验证码"));
    m_keyCodeTF->setInputMethodHints(Qt::ImhDigitsOnly);
    m_keyCodeTF->setMaxLength(FieldLimit);
    m_getKeyCodeButton = new Button(QStringLiteral("获取验证码"));
    m_getKeyCodeButton->setFixedSize(81, 27);
    m_getKeyCodeButton->setFocusPolicy(Qt::TabFocus);
    Brassel::blueWhiteStyle(m_getKeyCodeButton);
    connect(m_getKeyCodeButton, &Button::clicked, this, [this] { getkeycodeAction(); });
    m_keyCodeTF->setRightView(m_getKeyCodeButton, 96);
    layout->addWidget(codeCell);

    auto *passwordCell = new RegistViewCellTableViewCell_new(this);
    m_passwordTF = passwordCell->valueTF();
    m_passwordTF->setLeftIcon(QStringLiteral("登录-密码.png"), 34, icon);
    m_passwordTF->setPlaceholderText(QStringLiteral("请设置密码"));
    m_passwordTF->setMaxLength(PasswordLimit);
    m_passwordTF->addSecureToggle(40, QRect(0, 8, 25, 25));
    layout->addWidget(passwordCell);

    // Needs the code button and the code field, so it is created after both; viewWillAppear()
    // relies on it being there.
    m_countdown = new SmsCountdown(m_getKeyCodeButton, m_keyCodeTF, &Brassel::blueWhiteStyle, this);

    m_footer = new registFooterView(this);
    m_footer->setFixedHeight(200);
    m_footer->resize(width(), 200);
    m_footer->setDelegate(this);
    DesktopKeys::setSubmitButton(this, m_footer->regBtn());
    m_footer->AgreeButton()->setTag(registFooterView::AgreeTag);
    m_footer->AgreeButton()->setSelected(true);
    m_footer->AgreeButton()->hide();
    m_footer->loginBtn()->hide();
    m_footer->setAgreeLeftConstraint(15);
    m_footer->setTopConstraint(50);
    // The "findpwd" builder hides the agreement texts. Another builder that is not a sign-up
    // changes only the button's words and keeps them.
    if (builder() == QStringLiteral("findpwd")) {
        m_footer->regBtn()->setText(QStringLiteral("完成"));
        m_footer->agreeLabel()->hide();
        m_footer->proLabel()->hide();
    } else if (!isRegist()) {
        m_footer->regBtn()->setText(QStringLiteral("提交"));
    }
    layout->addWidget(m_footer);
    layout->addStretch();
    m_footer->regBtn()->resize(345, 45);
    applySubmitButtonStyle(m_footer->regBtn());
    // Both fields are empty at this point, so the button starts disabled whichever minimum is
    // passed.
    updateSubmitButton(3);
    showLaidOutWidgets(layout);
}

void RegistCommitViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // Runs on each appearance, so returning from the agreement page also ends a countdown in
    // progress.
    m_countdown->stop();
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void RegistCommitViewController::textFieldTextDidChange(QLineEdit *) {
    updateSubmitButton(2);
}

// A coarse gate on lengths: with a minimum of 2, two characters of phone and six of password
// enable the button. checkForm() applies the full rules on submit.
void RegistCommitViewController::updateSubmitButton(int phoneMinimum) {
    m_footer->regBtn()->setEnabled(m_nickNameTF->text().size() >= phoneMinimum && m_passwordTF->text().size() >= 6);
}

void RegistCommitViewController::regBtnDidClick(Button *btn) {
    switch (btn->tag()) {
    case registFooterView::SubmitTag:
        if (isRegist())
            regCommit();
        else
            findPwd();
        break;
    case registFooterView::AgreementTag:
        AgreementPageOpener::open(navigationController(), WebAddress::agreementPage());
        break;
    case registFooterView::AgreeTag:
        updateSubmitButton(2);
        break;
    default:
        break;
    }
}

// Common exit for this screen's requests. The reset and the automatic login pass false for
// withHUD, and so does a code request outside sign-up.
void RegistCommitViewController::send(const NetRequest &request, bool withHUD) {
    if (withHUD)
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(request));
}

void RegistCommitViewController::getkeycodeAction() {
    if (!Utils::isMobileNumber(m_nickNameTF->text())) {
        showAlert(QStringLiteral("请输入正确的手机号"));
        return;
    }
    // Reached only with a valid number, so a rejected one keeps the typed code and starts no
    // countdown. The countdown begins before the reply; processTaskError() stops it if the request
    // fails.
    m_keyCodeTF->clear();
    m_countdown->start();
    send(isRegist() ? AccountApi::codeForRegister(m_nickNameTF->text())
                    : AccountApi::codeForForget(m_nickNameTF->text()),
         isRegist());
}

// Checks phone, code and password in that order and stops at the first failure, so one alert
// appears at a time: an empty form reports only the phone. The code is tested only for being
// present.
bool RegistCommitViewController::checkForm() {
    if (!Utils::isMobileNumber(m_nickNameTF->text())) {
        showAlert(QStringLiteral("请输入正确的手机号"));
        return false;
    }
    if (m_keyCodeTF->text().isEmpty()) {
        showAlert(QStringLiteral("请输入验证码"));
        return false;
    }
    if (!Utils::checkPassword(m_passwordTF->text())) {
        showAlert(PasswordRuleMessage);
        return false;
    }
    return true;
}

void RegistCommitViewController::regCommit() {
    // The flag is tested first, so a repeated press during a request sends nothing and shows no
    // alert. It is set only after the checks pass, so a rejected form can be submitted again.
    if (m_submitting || !checkForm())
        return;
    m_submitting = true;
    send(AccountApi::registerUser(m_nickNameTF->text(), m_keyCodeTF->text(), m_passwordTF->text()), true);
}

void RegistCommitViewController::findPwd() {
    if (m_submitting || !checkForm())
        return;
    // Released by the reset's reply or its error; no login follows on this path.
    m_submitting = true;
    send(AccountApi::forgetPwd(m_nickNameTF->text(), m_keyCodeTF->text(), m_passwordTF->text()), false);
}

// Uses the phone that processTask() has just stored in the User and the password kept aside,
// because the password field is already empty. The wipe must come after the request is built.
void RegistCommitViewController::requestLogin() {
    send(AccountApi::login(User::shareInstance()->phone, m_pendingPassword, QString()), false);
    wipePassword();
}

void RegistCommitViewController::wipePassword() {
    // fill() replaces the characters but keeps the length, so clear() is still needed to leave the
    // string empty.
    m_pendingPassword.fill(QLatin1Char('\0'));
    m_pendingPassword.clear();
}

void RegistCommitViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Done before the branches so that it covers each kind of reply; ident and datas are still
    // read afterwards.
    forgetTaskSecrets(task);
    User *user = User::shareInstance();
    if (task->ident == AccountApi::CodeForRegisterPath) {
        showAlert(QStringLiteral("已成功发送验证码"));
    } else if (task->ident == AccountApi::RegisterPath) {
        user->phone = m_nickNameTF->text();
        user->is_first = QStringLiteral("1");
        // Copied before the field is cleared, since the login that follows needs it. m_submitting
        // is left true, so the form cannot be sent again between the two requests.
        m_pendingPassword = m_passwordTF->text();
        m_passwordTF->clear();
        mobileSession()->save();
        requestLogin();
    } else if (task->ident == AccountApi::LoginPath) {
        m_submitting = false;
        loginSucceeded(ReplyModels::result(task->datas).toObject());
    } else if (task->ident == AccountApi::ForgetPwdPath) {
        m_submitting = false;
        m_passwordTF->clear();
        showAlert(QStringLiteral("新密码设置成功"));
        // The screen may have no navigation controller, in which case only the message is shown.
        if (NavigationController *nav = navigationController())
            nav->popToRootViewController(true);
    }
}

void RegistCommitViewController::loginSucceeded(const QJsonObject &result) {
    MobileSession *session = mobileSession();
    User *user = session->user();
    session->setIsLogin(true);
    // Kept across fillUser() and put back, so the test below sees the marker held before the login
    // reply, whatever that reply contains.
    const QString firstMarker = user->is_first;
    LoginReply::fillUser(user, result, LoginReply::Kind::Password);
    user->is_first = firstMarker;
    // Comes after the login flag, the user data and the marker are in place, so one save covers
    // all three.
    session->save();

    if (ReplyCodes::as<ReplyCodes::FirstSignIn>(user->is_first) == ReplyCodes::FirstSignIn::Due) {
        auto *follow = qobject_cast<FullScreenViewController *>(
            ScreenRegistry::shared()->create(QStringLiteral("RecommendAttentionViewController")));
        NavigationController *nav = navigationController();
        if (follow && nav) {
            // The suggestions may outlive this screen. The guard detects that, and the copied
            // block can still report 0 without it.
            QPointer<RegistCommitViewController> guard(this);
            const FlowEnd::Process process = dismissProcess();
            // However the suggestions end, the new user is signed in. Once they have left, close the sign-up.
            follow->setDismissProcess([guard, process](int) {
                // Uses the application object as context: with this screen as context, Qt would
                // drop the queued call once the screen was destroyed, and the block would not run.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [guard, process] {
                        if (guard)
                            guard->closeSignUp();
                        else
                            process(0);
                    },
                    Qt::QueuedConnection);
            });
            nav->pushViewController(follow, true);
            // Closing is left to the callback above; falling through would close the sign-up
            // beneath the suggestions.
            return;
        }
        // Reached with a screen when there is no navigation controller to push it on; deleting
        // null is harmless.
        delete follow;
    }
    closeSignUp();
}

void RegistCommitViewController::closeSignUp() {
    // Copied to a local first, because leaving may destroy this screen and the block is called
    // after that.
    const FlowEnd::Process process = dismissProcess();
    if (presentingViewController()) {
        dismissViewController(true, [process] { process(0); });
        return;
    }
    NavigationController *nav = navigationController();
    const QList<ViewController *> stack = nav ? nav->viewControllers() : QList<ViewController *>();
    // Gives -1 when this screen is not in the stack and 0 when it is the root; neither pops. At
    // index 1 of three screens, the pop goes to index 0 and also removes the one above.
    const qsizetype own = stack.indexOf(this);
    if (own > 0)
        nav->popToViewController(stack.at(own - 1), true);
    process(0);
}

void RegistCommitViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    forgetTaskSecrets(task);
    // Applies to any failed request, so a code that could not be sent does not leave the countdown
    // running.
    m_countdown->stop();
    // Only the requests covered by m_submitting release it; a failed code request must not unlock
    // a submission still on its way.
    if (task->ident == AccountApi::RegisterPath || task->ident == AccountApi::ForgetPwdPath ||
        task->ident == AccountApi::LoginPath)
        m_submitting = false;
}
