/*
 * Edits one of three things, chosen by builder(): "nick" for the nickname, "pwd" for the login
 * password, and any other value for the payment password. The mode decides the title, the rows and
 * the request. makeField() creates each input on first need and returns the same one afterwards,
 * so table rows and submit code share the typed text. rightAction() checks the input and sends it,
 * and processTask() renews the credential, tells the opener and leaves. m_sending blocks a second
 * submit until the reply or error arrives.
 */
#include "account/profile/ModifyUserInfoViewController.h"

#include "account/profile/RegistViewCellTableViewCell.h"
#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace {
// Counted in QString units, so a character outside the basic Unicode plane, such as most emoji,
// takes two of the eight.
constexpr int MaxNick = 8;
}

void ModifyUserInfoViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Read once for the title here, but the other methods ask builder() again, so the mode must be
    // set before loading and stay the same.
    const QString mode = builder();
    setNavTitle(mode == QLatin1String("nick")  ? QStringLiteral("修改昵称")
                : mode == QLatin1String("pwd") ? QStringLiteral("修改密码")
                                               : QStringLiteral("修改支付密码"));
    rightBtn()->setText(QStringLiteral("提交"));
    rightBtn()->setFont(Fonts::system(15));
    rightBtn()->setFixedSize(40, 20);
    // Tapping "提交" leaves the field editing, so a too-long name is cut by the tap itself and only sent by the next.
    rightBtn()->setFocusPolicy(Qt::TabFocus);
    rightBtn()->show();
    // The fields exist before the table first lays out its rows, so "提交" always has them to read.
    for (int row = 0; row < rowTitles().size(); ++row)
        makeField(row);
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    m_tableView->reloadData();
}

void ModifyUserInfoViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

// The one source for both the number of rows and their labels: 1 for the nickname, 2 for the login
// password, 3 for the payment password. The row numbers are also what makeField() expects.
QStringList ModifyUserInfoViewController::rowTitles() const {
    if (builder() == QLatin1String("nick"))
        return {QStringLiteral("昵称")};
    if (builder() == QLatin1String("pwd"))
        return {QStringLiteral("原密码"), QStringLiteral("新密码")};
    return {QStringLiteral("原密码"), QStringLiteral("新密码"), QStringLiteral("确认密码")};
}

int ModifyUserInfoViewController::numberOfRowsInSection(TableView *, int) {
    return int(rowTitles().size());
}

qreal ModifyUserInfoViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal ModifyUserInfoViewController::heightForHeader(TableView *, int) {
    return 10;
}

qreal ModifyUserInfoViewController::heightForFooter(TableView *, int) {
    return builder() == QLatin1String("nick") ? 30 : 0;
}

QWidget *ModifyUserInfoViewController::viewForFooter(TableView *, int) {
    if (builder() != QLatin1String("nick"))
        return nullptr;
    // Built once and reused, while the hint's geometry is set on each request because the screen's
    // width may have changed: a width of 375 gives a hint 345 wide.
    if (!m_nickFooter) {
        m_nickFooter = makeSectionView<QWidget>(this);
        m_nickHint = new GrayLabel(m_nickFooter);
        m_nickHint->setFont(Fonts::system(14));
        m_nickHint->setText(QStringLiteral("起个好听的名字,获得更多人关注"));
    }
    m_nickHint->setGeometry(15, 5, width() - 30, 30);
    return m_nickFooter;
}

TableViewCell *ModifyUserInfoViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new RegistViewCellTableViewCell;
    cell->titleLB()->setText(rowTitles().value(indexPath.row));
    QLineEdit *field = makeField(indexPath.row);
    // The typed text survives a reload that rebuilds the row.
    field->setParent(cell);
    cell->layout()->replaceWidget(cell->valueTF(), field);
    // The cell's built-in field has left the layout but is still its child, so without this it
    // could show beside the real one.
    cell->valueTF()->hide();
    return cell;
}

// Picks the member that holds the row's field and fills it if it is empty. In "pwd" mode row 0 is
// m_pwdTF and row 1 is m_passwordTF; m_passwordRF comes into play only with the third row of the
// payment form.
QLineEdit *ModifyUserInfoViewController::makeField(int row) {
    QPointer<QLineEdit> *slot = builder() == QLatin1String("nick") ? &m_nickNameTF
                                : row == 0                         ? &m_pwdTF
                                : row == 1                         ? &m_passwordTF
                                                                   : &m_passwordRF;
    // The members are guarded pointers, so a field deleted with its row reads as null here and is
    // made anew, without the text it held.
    if (*slot)
        return *slot;
    // The screen's until a row takes it; a row that goes takes its field along, and the next read makes it again.
    // Not hidden by hand: a row's layout shows only a field that was never hidden explicitly.
    auto *field = new QLineEdit(this);
    field->setFrame(false);
    field->setFont(Fonts::system(15));
    *slot = field;
    if (slot == &m_nickNameTF) {
        const User *user = User::shareInstance();
        field->setClearButtonEnabled(true);
        field->setPlaceholderText(QStringLiteral("请输入1-8个字符的昵称"));
        // A user without a nickname starts from the phone number instead of an empty field.
        field->setText(user->nick.isEmpty() ? user->phone : user->nick);
        connect(field, &QLineEdit::editingFinished, this, [this, field] { textFieldDidEndEditing(field); });
        return field;
    }
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(QStringLiteral("6位数字"));
    // These hints only steer an on-screen keyboard and do not restrict what can be typed; the
    // checks before sending do that.
    field->setInputMethodHints(builder() == QLatin1String("dpwd") ? Qt::ImhDigitsOnly
                                                                  : Qt::ImhPreferNumbers | Qt::ImhHiddenText);
    // The old password gets a clear button and stays masked. The other two get an eye, whose tag
    // tells showPswdAction() which field to switch.
    if (slot == &m_pwdTF)
        field->setClearButtonEnabled(true);
    else
        eyeButton(field, slot == &m_passwordTF ? 100 : 101);
    return field;
}

Button *ModifyUserInfoViewController::eyeButton(QLineEdit *field, int tag) {
    auto *eye = new Button(field);
    eye->setTag(tag);
    eye->setFixedSize(25, 25);
    eye->setBackgroundImage(Image::named(QStringLiteral("睁眼"), QSize(25, 25)));
    eye->setBackgroundImage(Image::named(QStringLiteral("闭眼"), QSize(25, 25)), Button::Selected);
    // Selected means the closed eye and masked text, which matches the Password echo mode
    // makeField() has just set. The two must start out in step, since each click derives one from
    // the other.
    eye->setSelected(true);
    eye->setAccessibleName(QStringLiteral("显示密码"));
    connect(eye, &Button::clicked, this, [this, eye] { showPswdAction(eye); });
    // A layout inside the line edit keeps the eye at the right edge whatever the field's width.
    auto *margins = new QHBoxLayout(field);
    margins->setContentsMargins(0, 0, 0, 0);
    margins->addStretch();
    margins->addWidget(eye);
    // Keeps the text clear of the eye: 25 for the button and 3 of space.
    field->setTextMargins(0, 0, 28, 0);
    return eye;
}

void ModifyUserInfoViewController::showPswdAction(Button *eye) {
    // Flipped first, because the echo mode below follows the new state: the first click clears
    // Selected and shows the text.
    eye->setSelected(!eye->isSelected());
    QLineEdit *field = eye->tag() == 100 ? m_passwordTF : m_passwordRF;
    // The field may have been deleted together with its row, and then there is nothing to switch.
    if (field)
        field->setEchoMode(eye->isSelected() ? QLineEdit::Password : QLineEdit::Normal);
}

// Returns true only when it had to shorten the name. Exactly 8 units pass untouched; 9 raise the
// alert and lose the last one.
bool ModifyUserInfoViewController::cutLongNick() {
    if (!m_nickNameTF || m_nickNameTF->text().size() <= MaxNick)
        return false;
    showAlert(QStringLiteral("输入昵称不可超过8个字符"));
    m_nickNameTF->setText(m_nickNameTF->text().left(MaxNick));
    return true;
}

void ModifyUserInfoViewController::textFieldDidEndEditing(QLineEdit *field) {
    if (field == m_nickNameTF)
        cutLongNick();
}

void ModifyUserInfoViewController::rightAction() {
    // Covers all three modes, so a second tap while a request is under way is ignored.
    if (m_sending)
        return;
    if (builder() == QLatin1String("nick"))
        requestModifyNick();
    else if (builder() == QLatin1String("pwd"))
        requestModifyPassword();
    else
        requestModifyDealPassword();
}

void ModifyUserInfoViewController::send(const NetRequest &request) {
    m_sending = true;
    DataCenter::datacenter()->requestServer(constructNetTask(request));
}

void ModifyUserInfoViewController::requestModifyNick() {
    if (cutLongNick())
        return;
    const QString nick = makeField(0)->text();
    // Trimming serves only this test. A name of spaces alone is refused, but one with spaces
    // around it is sent as typed.
    if (Utils::stringTriming(nick).isEmpty()) {
        showAlert(QStringLiteral("请输入昵称"));
        return;
    }
    send(AccountApi::changeNick(nick));
}

// Passwords travel in the body of a POST, never in an address that logs and caches keep.
void ModifyUserInfoViewController::requestModifyPassword() {
    const QString old = makeField(0)->text();
    const QString chosen = makeField(1)->text();
    // As with the nickname, only a blank entry is refused; the old password goes out exactly as
    // typed, for the server to judge.
    if (Utils::stringTriming(old).isEmpty()) {
        showAlert(QStringLiteral("请输入旧密码"));
        return;
    }
    if (Utils::stringTriming(chosen).isEmpty()) {
        showAlert(QStringLiteral("请输入新密码"));
        return;
    }
    // The new password must be one the sign-in and sign-up screens accept.
    if (!Utils::checkPassword(chosen)) {
        showAlert(QStringLiteral("密码长度应为6-18个字符"));
        return;
    }
    send(AccountApi::changePwd(old, chosen));
}

void ModifyUserInfoViewController::requestModifyDealPassword() {
    const QString old = makeField(0)->text();
    const QString chosen = makeField(1)->text();
    const QString repeated = makeField(2)->text();
    // Format comes before comparison, so malformed input is reported as such and not as a
    // mismatch. The old password has to pass the same check as the new one.
    if (!Utils::checkDealPassword(old) || !Utils::checkDealPassword(chosen)) {
        showAlert(QStringLiteral("请输入6位数字"));
        return;
    }
    if (!Utils::checkDealPassword(repeated)) {
        showAlert(QStringLiteral("请确认6位数字"));
        return;
    }
    // Two well-formed entries can still differ: 123456 against 123457 passes both checks above and
    // stops here.
    if (repeated != chosen) {
        showAlert(QStringLiteral("两次输入的密码不一致"));
        return;
    }
    // The repeated entry serves only the comparison and is not sent.
    send(AccountApi::changeTradePwd(old, chosen));
}

void ModifyUserInfoViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Replies to other requests go to the base class alone; without this test one of them would
    // raise the success alert and close the screen.
    if (task->ident != AccountApi::ChangeNickPath && task->ident != AccountApi::ChangePwdPath &&
        task->ident != AccountApi::ChangeTradePwdPath)
        return;
    m_sending = false;
    // A new password retires the session's credential: the reply carries the one its requests go on with.
    MobileSession::shareInstance()->renewCredential(ReplyModels::result(task->datas));
    showAlert(QStringLiteral("修改成功"));
    // The opener is told before the pop, while this screen is still in place. The invalid value
    // carries no data, only the news that something changed.
    if (PassValueDelegate *opener = passDelegate())
        opener->passValue(QVariant());
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}

void ModifyUserInfoViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    // Only this screen's own requests free the submit button again. The fields keep their text, so
    // the user can correct it and retry.
    if (task->ident == AccountApi::ChangeNickPath || task->ident == AccountApi::ChangePwdPath ||
        task->ident == AccountApi::ChangeTradePwdPath)
        m_sending = false;
}
