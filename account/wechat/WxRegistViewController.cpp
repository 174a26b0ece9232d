/*
 * Runs a two-step sign-up in which both steps are instances of the same class, told apart by
 * builder(). The same two fields serve both: nickname and password in step one, mobile number and
 * SMS code in step two. Step one has the nickname checked by the server, then pushes step two with
 * nickname and password in passDic; step two sends all four values together. Success renews the
 * session and calls the dismiss block with 0, while going back clears the session and calls it
 * with 2. The flag m_submitting keeps a second submission from leaving before the first is
 * answered.
 */
#include "account/wechat/WxRegistViewController.h"

#include "account/common/AccountField.h"
#include "account/common/FlowEnd.h"
#include "account/common/LaidOutWidgets.h"
#include "account/common/SmsCountdown.h"
#include "account/common/SubmitButtonStyle.h"
#include "account/common/TaskSecrets.h"
#include "account/login/LoginFooterView.h"
#include "account/regist/RegistViewCellTableViewCell_new.h"
#include "account/wechat/WxRegistHeadView.h"
#include "core/api/AccountApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Counted in UTF-16 units, as QString::size does: a common Chinese character takes one, an emoji
// outside the basic plane two.
constexpr int NickLimit = 16;
// The one login-password rule (Utils::checkPassword) allows 18 characters; the field holds no more.
constexpr int PasswordLimit = 18;
} // namespace

WxRegistViewController::WxRegistViewController() = default;

// Null until buildForm has made the footer; updateNextButton counts on the footer being there.
Button *WxRegistViewController::nextButton() const {
    return m_footer ? m_footer->loginBtn() : nullptr;
}

void WxRegistViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // The wrapped block replaces the one that was set, and step one passes this one on to step
    // two, so both steps report through it.
    setDismissProcess(FlowEnd::once(dismissProcess()));
    setNavTitle(QStringLiteral("注册Orbelune"));
    buildForm();
}

void WxRegistViewController::buildForm() {
    const User *user = User::shareInstance();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_headView = new WxRegistHeadView(this);
    // The width may still be 0 before the first layout, and 375 stands in for it. The picture is
    // 70 wide, so half of it is taken off the middle: 187 - 35 puts it at 152.
    m_headView->headIcon()->move((width() > 0 ? width() : 375) / 2 - 35, 25);
    m_headView->headIcon()->setImageWithURL(QUrl(user->headimg),
                                            Image::named(QStringLiteral("登录默认头像（ios）.png"), QSize(70, 70)));
    layout->addWidget(m_headView);

    const QRectF icon(0, 8.75, 22.5, 22.5);
    auto *firstCell = new RegistViewCellTableViewCell_new(this);
    m_nickNameTF = firstCell->valueTF();
    auto *secondCell = new RegistViewCellTableViewCell_new(this);
    m_keyCodeTF = secondCell->valueTF();
    // The code button and the countdown are made only in the second branch; in step one both
    // pointers stay null.
    if (isStepOne()) {
        m_nickNameTF->setLeftIcon(QStringLiteral("登录-昵称.png"), 34, icon);
        m_nickNameTF->setPlaceholderText(QStringLiteral("请输入昵称"));
        m_nickNameTF->setText(user->nick);
        m_keyCodeTF->setLeftIcon(QStringLiteral("登录-密码.png"), 34, icon);
        m_keyCodeTF->setPlaceholderText(QStringLiteral("请输入6-16字符,区分大小写"));
        m_keyCodeTF->setMaxLength(PasswordLimit);
        m_keyCodeTF->addSecureToggle(40, QRect(0, 8, 25, 25));
    } else {
        m_nickNameTF->setLeftIcon(QStringLiteral("登录-手机号码.png"), 34, icon);
        m_nickNameTF->setPlaceholderText(QStringLiteral("请输入手机号"));
        m_keyCodeTF->setLeftIcon(QStringLiteral("登录-验证码.png"), 34, icon);
        m_keyCodeTF->setPlaceholderText(QStringLiteral("请输入验证码"));
        m_keyCodeTF->setInputMethodHints(Qt::ImhDigitsOnly);
        m_getKeyCodeButton = new Button(QStringLiteral("获取验证码"));
        m_getKeyCodeButton->setFixedSize(81, 29);
        // Tab can reach the button, but a click does not take the focus away from the field being
        // typed in.
        m_getKeyCodeButton->setFocusPolicy(Qt::TabFocus);
        Brassel::blueWhiteStyle(m_getKeyCodeButton);
        connect(m_getKeyCodeButton, &Button::clicked, this, [this] { getkeycodeAction(); });
        m_keyCodeTF->setRightView(m_getKeyCodeButton, 96);
        m_countdown = new SmsCountdown(m_getKeyCodeButton, m_keyCodeTF, &Brassel::blueClickStyle, this);
    }
    m_rightViewBtn = m_nickNameTF->addClearButton(30, QRect(3, 8, 25, 25));
    // The clear button belongs to the first field, so it disappears as soon as the second one is
    // being edited.
    connect(m_nickNameTF, &AccountField::editingBegan, this, [this] { m_rightViewBtn->show(); });
    connect(m_keyCodeTF, &AccountField::editingBegan, this, [this] { m_rightViewBtn->hide(); });
    layout->addWidget(firstCell);
    layout->addWidget(secondCell);

    m_footer = new LoginFooterView(this);
    m_footer->setFixedHeight(100);
    m_footer->resize(375, 100);
    m_footer->setDelegate(this);
    // The footer also carries controls for other screens; here only its main button is wanted.
    for (QWidget *hidden : std::initializer_list<QWidget *>{m_footer->wxBtn(), m_footer->wxLabel(), m_footer->regbtn(),
                                                            m_footer->forgetBtn(), m_footer->forgetButton()})
        hidden->hide();
    m_footer->setLoginBtnInsets(0, 0);
    m_footer->setTopConstraint(25);
    m_footer->loginBtn()->setText(isStepOne() ? QStringLiteral("下一步") : QStringLiteral("立即进入"));
    applySubmitButtonStyle(m_footer->loginBtn());
    layout->addWidget(m_footer);
    layout->addStretch();
    updateNextButton();
    showLaidOutWidgets(layout);
}

// The length limit is for nicknames only; in step two the same field holds a mobile number and is
// not cut.
void WxRegistViewController::textFieldTextDidChange(QLineEdit *field) {
    if (isStepOne() && field == m_nickNameTF)
        limitNickName();
    updateNextButton();
}

void WxRegistViewController::limitNickName() {
    if (m_nickNameTF->text().size() <= NickLimit)
        return;
    showAlert(QStringLiteral("输入昵称不可超过16个字符"));
    // Of 20 characters the first 16 stay. Should this change be reported as well, 16 is within the
    // limit and the method returns at once.
    m_nickNameTF->setText(m_nickNameTF->text().left(NickLimit));
}

// A coarse gate run after each text change: six characters in step one, a valid mobile number and
// any code in step two. An empty nickname does not disable the button; footerBtnDidClick answers
// it with an alert.
void WxRegistViewController::updateNextButton() {
    if (isStepOne())
        nextButton()->setEnabled(m_keyCodeTF->text().size() >= 6);
    else
        nextButton()->setEnabled(Utils::isMobileNumber(m_nickNameTF->text()) && !m_keyCodeTF->text().isEmpty());
}

// Step two goes straight to requestLogin, which has its own checks. In step one the nickname is
// checked before the password, and only when both pass does a request leave.
void WxRegistViewController::footerBtnDidClick(Button *) {
    if (!isStepOne()) {
        requestLogin();
        return;
    }
    if (m_nickNameTF->text().isEmpty()) {
        showAlert(QStringLiteral("请输入昵称"));
        return;
    }
    if (!Utils::checkPassword(m_keyCodeTF->text())) {
        showAlert(QStringLiteral("密码长度应为6-18个字符"));
        return;
    }
    checkNickName(m_nickNameTF->text());
}

// The request is called step 2 although the first screen sends it; its success is what opens the
// second screen.
void WxRegistViewController::checkNickName(const QString &nick) {
    if (m_submitting)
        return;
    m_submitting = true;
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::wxRegisterStep2(nick)));
}

void WxRegistViewController::getkeycodeAction() {
    if (!Utils::isMobileNumber(m_nickNameTF->text())) {
        showAlert(QStringLiteral("请输入正确的手机号"));
        return;
    }
    // A code typed earlier is dropped, since a new one is being asked for. The countdown starts
    // before the reply is in, so processTaskError has to stop it if the request fails.
    m_keyCodeTF->clear();
    m_countdown->start();
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::codeForRegister(m_nickNameTF->text())));
}

void WxRegistViewController::requestLogin() {
    if (m_nickNameTF->text().isEmpty()) {
        showAlert(QStringLiteral("请输入手机号"));
        return;
    }
    if (m_keyCodeTF->text().isEmpty()) {
        showAlert(QStringLiteral("请输入验证码"));
        return;
    }
    if (m_submitting)
        return;
    // Set after the checks, so an alert leaves the button usable. Password and nickname come from
    // passDic, where step one put them; this screen's own fields hold the number and the code.
    m_submitting = true;
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::wxRegisterStep3(
        m_nickNameTF->text(), m_keyCodeTF->text(), passDic().value(QStringLiteral("pwd")).toString(),
        passDic().value(QStringLiteral("nick")).toString())));
}

void WxRegistViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Called for success and failure alike, before anything depends on which request it was; the
    // last request carries both the password and the SMS code.
    forgetTaskSecrets(task);
    if (task->ident == AccountApi::CodeForRegisterPath) {
        showAlert(QStringLiteral("验证码已发送"));
    } else if (task->ident == AccountApi::WxRegisterStep2Path) {
        m_submitting = false;
        auto *next = new WxRegistViewController;
        // The builder must be set before the screen loads, because buildForm asks isStepOne() to
        // choose its fields.
        next->setBuilder(QStringLiteral("step2"));
        next->setPassDic(
            {{QStringLiteral("pwd"), m_keyCodeTF->text()}, {QStringLiteral("nick"), m_nickNameTF->text()}});
        next->setDismissProcess(dismissProcess());
        // Only after the password has been copied into the next screen's passDic; cleared earlier,
        // step two would send an empty one. Coming back from step two, the user types it again.
        m_keyCodeTF->clear();
        navigationController()->pushViewController(next, true);
    } else if (task->ident == AccountApi::WxRegisterStep3Path) {
        m_submitting = false;
        // The password of step one is no longer needed.
        passDic().remove(QStringLiteral("pwd"));
        User::shareInstance()->is_first = QStringLiteral("1");
        // Renewed and saved before the block runs, so whoever receives the 0 finds the session in
        // place.
        mobileSession()->renewCredential(ReplyModels::result(task->datas));
        mobileSession()->save();
        // The block may close and delete this screen, so from here on the screen is reached only
        // through the guard, which turns null in that case.
        QPointer<WxRegistViewController> guard(this);
        dismissProcess()(0);
        if (guard && guard->presentingViewController())
            guard->dismissViewController(true);
    }
}

void WxRegistViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    forgetTaskSecrets(task);
    // Only step two asks for a code, so m_countdown exists here. Any other failure was a
    // submission, and the button may send again.
    if (task->ident == AccountApi::CodeForRegisterPath)
        m_countdown->stop();
    else
        m_submitting = false;
}

// Backing out of either step drops the half-finished sign-in: the session is cleared and saved
// first, then the block gets 2, then the screen closes.
void WxRegistViewController::leftAction() {
    MobileSession *session = mobileSession();
    session->setIsLogin(false);
    Utils::setComeLogin(QString());
    session->user()->clear();
    session->save();
    // Held in a local so that the block outlives the screen, should running it delete the screen.
    const FlowEnd::Process process = dismissProcess();
    QPointer<WxRegistViewController> guard(this);
    process(2);
    if (!guard)
        return;
    if (guard->presentingViewController()) {
        guard->dismissViewController(true);
        return;
    }
    // Pushed onto the stack of the screen that signed the user in: back to that screen, past both steps.
    NavigationController *nav = guard->navigationController();
    const QList<ViewController *> stack = nav ? nav->viewControllers() : QList<ViewController *>();
    const auto first = std::find_if(stack.cbegin(), stack.cend(), [](ViewController *screen) {
        return qobject_cast<WxRegistViewController *>(screen);
    });
    // With a stack of login, step one, step two the search stops at step one, and the pop goes to
    // login from either step. If no such screen is found, or none lies below it, nothing is
    // popped.
    if (first != stack.cbegin() && first != stack.cend())
        nav->popToViewController(*(first - 1), true);
}
