/*
 * Shows a form for a phone code and a six-digit password typed twice, and binds the bank card with
 * them. Loading the screen already asks for a code and starts the countdown on the resend button.
 * Both requests go out through DataCenter and come back to processTask() or processTaskError(),
 * which tell them apart by ident. A successful bind updates the shared User and session, then
 * finishFlow() leaves the screen; a failed one unlocks the form. m_binding marks a bind under way,
 * and m_countdown numbers the countdowns so that a late tick is ignored.
 */
#include "trading/bind/SetDealPwdViewController.h"

#include "account/realname/AuthorModel.h"

#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/FormCells.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/DesktopKeys.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/Window.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

SetDealPwdViewController::SetDealPwdViewController() = default;

// The cells and the footer are built before reloadData(), because the table's callbacks hand out
// these stored widgets rather than making them.
void SetDealPwdViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("设置交易密码"));
    const AuthorModel model = passValue().value<AuthorModel>();
    // The model is flattened into a map, which card() sends and processTask() later copies to the
    // User.
    m_authorModel = {{QStringLiteral("name"), model.name},
                     {QStringLiteral("cardId"), model.cardId},
                     {QStringLiteral("phone"), model.phone},
                     {QStringLiteral("cardno"), model.cardno},
                     {QStringLiteral("bank_id"), model.bank.bank_id},
                     {QStringLiteral("bank_name"), model.bank.bank_name}};

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setRowHeight(45);

    auto *codeCell = new AuthorStyleOneCell(QStringLiteral("code"));
    m_keyCodeTF = makeField(codeCell, QStringLiteral("手机验证码"), false);
    // Set after makeField(), which gives the label a width of 80.
    codeCell->setLabelWidthConstraint(100);
    m_getKeyCodeButton = new Button(QStringLiteral("获取验证码"), codeCell);
    m_getKeyCodeButton->setGeometry(Window::Width - 96, 9, 81, 27);
    // The right margin of 85 keeps the digits from running under the button, which is 81 wide.
    m_keyCodeTF->setTextMargins(0, 0, 85, 0);
    Brassel::blueWhiteStyle(m_getKeyCodeButton);
    connect(m_getKeyCodeButton, &Button::clicked, this, [this] { getkeycodeAction(); });
    auto *passwordCell = new AuthorStyleOneCell(QStringLiteral("password"));
    // m_passwordRF holds the password and m_passwordTF its repetition; the names do not tell.
    m_passwordRF = makeField(passwordCell, QStringLiteral("密码"), true);
    auto *confirmCell = new AuthorStyleOneCell(QStringLiteral("confirm"));
    m_passwordTF = makeField(confirmCell, QStringLiteral("确认密码"), true);
    // The order is what cellForRow() counts on: code at 0, password at 1, repetition at 2.
    m_cells = {codeCell, passwordCell, confirmCell};
    for (TableViewCell *cell : std::as_const(m_cells))
        cell->setParent(this);

    m_footer = makeSectionView<QWidget>(this);
    auto *note = new Label(QStringLiteral("点击\"完成\"即表示同意开通快捷支付"), m_footer);
    note->setFont(Fonts::system(12));
    note->setStyleSheet(QStringLiteral("color: #999999;"));
    note->setGeometry(15, 10, Window::Width - 40, 16);
    m_regBtn = new Button(QStringLiteral("完成"), m_footer);
    m_regBtn->setGeometry(15, 50, Window::Width - 30, 44);
    Brassel::blueClickStyle(m_regBtn);
    m_regBtn->setCornerRadius(5);
    m_regBtn->setTitleColor(Utils::getHexColor(QStringLiteral("a5cbf4")), Button::Disabled);
    m_regBtn->setTag(100);
    connect(m_regBtn, &Button::clicked, this, [this] { requestCommit(); });
    DesktopKeys::setSubmitButton(this, m_regBtn);
    refreshRegBtn();

    m_tableView->reloadData();
    startCountdown();
    requestRegKeyCode();
}

QLineEdit *SetDealPwdViewController::makeField(AuthorStyleOneCell *cell, const QString &title, bool secure) {
    cell->titleLabel()->setText(title);
    cell->setLabelWidthConstraint(80);
    QLineEdit *field = cell->valueInput();
    field->setPlaceholderText(QStringLiteral("6位数字"));
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    // Six digits at most, judged on the text after the change; deleting always works.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]{0,6}$")), field));
    if (secure)
        field->setEchoMode(QLineEdit::Password);
    // The base screen rewires text signals aimed at the screen itself; these stay with their field.
    connect(field, &QLineEdit::textChanged, field, [this] { refreshRegBtn(); });
    return field;
}

int SetDealPwdViewController::numberOfSections(TableView *) {
    return 2;
}

int SetDealPwdViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 0 ? 1 : 2;
}

qreal SetDealPwdViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

TableViewCell *SetDealPwdViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    // The rows keep what was typed: the same cell comes back for its row on every reload.
    TableViewCell *cell = m_cells.value(indexPath.section == 0 ? 0 : 1 + indexPath.row);
    tableView->dequeueReusableCell(cell->reuseIdentifier());
    return cell;
}

qreal SetDealPwdViewController::heightForHeader(TableView *, int) {
    return 40;
}

QWidget *SetDealPwdViewController::viewForHeader(TableView *, int section) {
    // A reference to the slot, so that the view made on the first call is kept and returned on
    // later reloads.
    QWidget *&header = m_headers[section];
    if (!header) {
        header = makeSectionView<QWidget>(this);
        auto *label =
            new Label(section == 0 ? QStringLiteral("填写验证码") : QStringLiteral("设置6位数字支付密码"), header);
        label->setGeometry(15, 11, Window::Width - 30, 18);
        label->setFont(Fonts::system(14));
        label->setStyleSheet(QStringLiteral("color: #333333;"));
    }
    return header;
}

qreal SetDealPwdViewController::heightForFooter(TableView *, int section) {
    return section == 0 ? 0 : Window::Height - 279;
}

QWidget *SetDealPwdViewController::viewForFooter(TableView *, int section) {
    return section == 0 ? nullptr : m_footer;
}

void SetDealPwdViewController::refreshRegBtn() {
    if (!m_regBtn || !m_keyCodeTF || !m_passwordRF || !m_passwordTF)
        return;
    // The validator stops at six digits, so >= 6 means exactly six. The two passwords are not
    // compared here; a mismatch is told on the tap.
    m_regBtn->setEnabled(!m_binding && m_passwordTF->text().size() >= 6 && m_passwordRF->text().size() >= 6 &&
                         m_keyCodeTF->text().size() == 6);
}

void SetDealPwdViewController::getkeycodeAction() {
    m_keyCodeTF->clear();
    // The button goes grey: the focus a key or a screen reader gave it goes on to the code, the next step.
    if (m_getKeyCodeButton->hasFocus())
        m_keyCodeTF->setFocus(Qt::OtherFocusReason);
    if (!m_counting)
        startCountdown();
    requestRegKeyCode();
}

void SetDealPwdViewController::startCountdown() {
    m_counting = true;
    // Each countdown takes a new number and its ticks carry it. If stopCountdown() moves
    // m_countdown from 1 to 2, a tick still waiting with 1 finds the mismatch and does nothing.
    const int countdown = ++m_countdown;
    Clock::shared()->singleShot(1000, this, [this, countdown] {
        if (countdown == m_countdown)
            updateTime();
    });
}

void SetDealPwdViewController::updateTime() {
    // From 60, the first tick shows 59 and the sixtieth shows 0; the next one finds 0 and frees
    // the button.
    if (m_getKeyCodeTime < 1) {
        stopCountdown();
        return;
    }
    --m_getKeyCodeTime;
    if (m_getKeyCodeButton->isEnabled()) {
        m_getKeyCodeButton->setBorder(1, Utils::getHexColor(QStringLiteral("cccccc")));
        m_getKeyCodeButton->setTitleColor(Utils::getHexColor(QStringLiteral("999999")));
        m_getKeyCodeButton->setEnabled(false);
    }
    m_getKeyCodeButton->setText(QStringLiteral("%1秒后重发").arg(m_getKeyCodeTime));
    const int countdown = m_countdown;
    Clock::shared()->singleShot(1000, this, [this, countdown] {
        if (countdown == m_countdown)
            updateTime();
    });
}

// Runs at the natural end and after a failed request, so the user can ask for a new code at once.
// Raising m_countdown cancels the pending tick, which would otherwise take a second off the fresh
// 60 and grey the button again.
void SetDealPwdViewController::stopCountdown() {
    ++m_countdown;
    m_counting = false;
    m_getKeyCodeTime = 60;
    Brassel::blueWhiteStyle(m_getKeyCodeButton);
    m_getKeyCodeButton->setEnabled(true);
    m_getKeyCodeButton->setText(QStringLiteral("获取验证码"));
}

// The values go in by position and all are strings, so two swapped lines, such as cardno and
// cardId, would still compile.
AccountApi::Card SetDealPwdViewController::card() const {
    return {m_authorModel.value(QStringLiteral("name")).toString(),
            m_authorModel.value(QStringLiteral("bank_id")).toString(),
            m_authorModel.value(QStringLiteral("cardno")).toString(),
            m_authorModel.value(QStringLiteral("cardId")).toString(),
            m_authorModel.value(QStringLiteral("phone")).toString()};
}

void SetDealPwdViewController::requestRegKeyCode() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::prepareBandCard(card())));
}

void SetDealPwdViewController::requestCommit() {
    if (m_binding)
        return;
    if (m_keyCodeTF->text().size() <= 3) {
        showAlert(QStringLiteral("请输入正确验证码"));
        return;
    }
    // Only the first field is checked; the comparison below makes the result hold for the second
    // too.
    if (!Utils::checkDealPassword(m_passwordRF->text())) {
        showAlert(QStringLiteral("请输入6位数字密码"));
        return;
    }
    if (m_passwordRF->text() != m_passwordTF->text()) {
        showAlert(QStringLiteral("两次输入的密码不一致"));
        return;
    }
    // Set before sending, so a second tap makes no second bind. processTaskError() clears it;
    // after a success it stays set, as the screen is left.
    m_binding = true;
    refreshRegBtn();
    DataCenter::datacenter()->requestServer(
        constructNetTask(AccountApi::bandCard(card(), m_keyCodeTF->text(), m_passwordRF->text())));
}

void SetDealPwdViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident == AccountApi::PrepareBandCardPath) {
        showAlert(QStringLiteral("已成功发送验证码"));
        MobileSession::shareInstance()->save();
    } else if (task->ident == AccountApi::BandCardPath) {
        // The password is taken off the task as soon as the answer is in, on failure as well.
        task->params.remove(QStringLiteral("trade_password"));
        showAlert(QStringLiteral("实名认证成功"));
        // The details page reads the user alone: it shows what was just bound, not blanks until the next sign-in.
        User *user = User::shareInstance();
        user->id_card = m_authorModel.value(QStringLiteral("cardId")).toString();
        user->um_account_name = m_authorModel.value(QStringLiteral("name")).toString();
        user->bank_name = m_authorModel.value(QStringLiteral("bank_name")).toString();
        // The whole number was the owner's to type; the app keeps it only as banks print it.
        user->bank_card = Utils::printedCardNo(m_authorModel.value(QStringLiteral("cardno")).toString());
        user->bank_phone = m_authorModel.value(QStringLiteral("phone")).toString();
        // Renewed before save(), so that the session is saved with both the user and the
        // credential up to date.
        MobileSession::shareInstance()->renewCredential(ReplyModels::result(task->datas));
        MobileSession::shareInstance()->save();
        finishFlow();
    }
}

void SetDealPwdViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    if (task->ident == AccountApi::BandCardPath) {
        task->params.remove(QStringLiteral("trade_password"));
        m_binding = false;
        refreshRegBtn();
    }
    // Either failure ends the wait: after a failed bind, too, a new code can be asked for without
    // sitting out the countdown.
    if (task->ident == AccountApi::PrepareBandCardPath || task->ident == AccountApi::BandCardPath)
        stopCountdown();
}

void SetDealPwdViewController::finishFlow() {
    // Taken out and cleared first, so the callback runs at most once and does not depend on the
    // screen still being there.
    const auto process = dismissProcess();
    setDismissProcess({});
    NavigationController *nav = navigationController();
    if (nav && nav->presentingViewController()) {
        // The lambda captures the callback alone, not this, as the screen may be gone when the
        // dismissal ends.
        nav->dismissViewController(true, [process] {
            if (process)
                process(0);
        });
        return;
    }
    // Pushed on the opener's own stack: back to the opener's step, or to the screen below the real-name form.
    if (nav) {
        const QList<ViewController *> stack = nav->viewControllers();
        bool ok = false;
        // toInt() leaves ok false when no step was handed over, so a missing step is not taken for
        // step 0.
        const int step = passDic().value(QStringLiteral("step")).toString().toInt(&ok);
        const int below = int(stack.indexOf(this)) - 2;
        // In a stack of four with this screen at 3, below is 1: the form at 2 is skipped too. A
        // step counts only if it lies under this screen, and qMax keeps a short stack at its root.
        const int target = ok && step >= 0 && step < stack.indexOf(this) ? step : qMax(0, below);
        nav->popToViewController(stack.at(target), true);
    }
    if (process)
        process(0);
}
