/*
 * Lets the user set a new trade password after giving an identity number and a bank card number.
 * viewDidLoad builds four input rows and a footer once, and the table callbacks hand those same
 * widgets out at each layout. Typing in a row re-evaluates the confirm button, while the full
 * checks wait until it is pressed. A request that passes them sets m_sending, which blocks a
 * second one until the reply or the error clears it. Success renews the session credential and
 * leaves the screen.
 */
#include "trading/password/FindDealPwdViewController.h"

#include "account/common/SubmitButtonStyle.h"
#include "account/common/TaskSecrets.h"
#include "account/profile/RegistViewCellTableViewCell.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/SectionView.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// A coarse gate for enabling the confirm button: five characters keep it off, six let it on. The
// format checks run at submit.
constexpr int MinLength = 6;

QLabel *greyNote(const QString &text, QWidget *parent, int width) {
    auto *label = new Label(text, parent);
    label->setGeometry(15, 0, width - 30, 35);
    label->setFont(Fonts::system(14));
    label->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    return label;
}
} // namespace

void FindDealPwdViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("修改支付密码"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);

    // The order of these four calls fixes the order of m_cells, which cellForRow indexes by
    // position: identity number 0, card number 1, new password 2, confirmation 3. Moving or
    // inserting a row means changing the index table there too.
    m_cardNoTF = inputRow(QStringLiteral("idCard"), QStringLiteral("证件号"), QStringLiteral("请输入证件号码"), false);
    m_bankNoTF = inputRow(QStringLiteral("bankCard"), QStringLiteral("卡号"), QStringLiteral("请输入银行卡号"), false);
    m_passwordTF = inputRow(QStringLiteral("password"), QStringLiteral("新密码"), QStringLiteral("请输入新密码"), true);
    m_passwordRF =
        inputRow(QStringLiteral("confirm"), QStringLiteral("确认密码"), QStringLiteral("请确认新密码"), true);
    // The rows are children of this screen, so Qt would show them together with it, outside the
    // table, unless they are hidden explicitly first.
    for (TableViewCell *cell : std::as_const(m_cells))
        cell->hide();
    // Comes after the input rows, because buildFooter ends in refreshRegBtn, which reads three of
    // the fields as soon as m_regBtn is set.
    buildFooter();
    m_tableView->show();
    m_tableView->reloadData();
}

QLineEdit *FindDealPwdViewController::inputRow(const QString &identifier, const QString &title,
                                               const QString &placeholder, bool secret) {
    auto *cell = new RegistViewCellTableViewCell(identifier, this);
    cell->sepline()->hide();
    cell->titleLB()->setText(title);
    QLineEdit *field = cell->valueTF();
    field->setPlaceholderText(placeholder);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setInputMethodHints(secret ? Qt::ImhDigitsOnly : Qt::ImhPreferNumbers);
    if (secret)
        field->setEchoMode(QLineEdit::Password);
    // The base screen rewires text signals aimed at the screen itself; these stay with their field.
    connect(field, &QLineEdit::textChanged, field, [this] { refreshRegBtn(); });
    m_cells.append(cell);
    return field;
}

void FindDealPwdViewController::buildFooter() {
    m_footer = new QWidget(this);
    m_footer->hide();
    m_footer->resize(width(), 100);
    greyNote(QStringLiteral("以上信息仅作为银行信息比对,Orbelune将严格保密"), m_footer, width());
    // Created after the note and laid over the same area, so its top offset of 45 has to stay
    // beyond the note's height of 35.
    auto *form = new registFooterView(m_footer);
    form->setGeometry(0, 0, width(), 100);
    form->setDelegate(this);
    form->AgreeButton()->hide();
    form->agreeLabel()->hide();
    form->proLabel()->hide();
    form->loginBtn()->hide();
    form->setAgreeLeftConstraint(15);
    form->setTopConstraint(45);
    m_regBtn = form->regBtn();
    m_regBtn->setText(QStringLiteral("确 认"));
    m_regBtn->resize(width() - 30, 45);
    applySubmitButtonStyle(m_regBtn);
    // Sets the starting state: with empty fields the button begins disabled.
    refreshRegBtn();
}

void FindDealPwdViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int FindDealPwdViewController::numberOfSections(TableView *) {
    return 3;
}

int FindDealPwdViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 1 ? 1 : 2;
}

qreal FindDealPwdViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal FindDealPwdViewController::heightForHeader(TableView *, int) {
    return 35;
}

QWidget *FindDealPwdViewController::viewForHeader(TableView *, int section) {
    const User *user = User::shareInstance();
    const QString text = section == 0   ? QStringLiteral("通过验证银行卡信息确保本人操作")
                         : section == 1 ? OutsideText::join(QStringLiteral("填写%1卡号(尾号%2)"), user->bank_name,
                                                            user->bank_card.right(4))
                                        : QStringLiteral("设置新密码");
    // A reference into the hash: a section seen for the first time gets a null entry, which the
    // next lines fill in place. Later calls reuse that label and its section view.
    QLabel *&note = m_headerNotes[section];
    if (!note)
        note = greyNote(QString(), makeSectionView<QWidget>(this), width());
    // Text and width are set on every call, not just at creation, so a bank name or card number
    // that has changed in User shows after the next reload. right(4) turns a card ending in 561234
    // into 1234.
    note->setText(text);
    note->setGeometry(15, 0, width() - 30, 35);
    return note->parentWidget();
}

// The 100 matches the height given to m_footer in buildFooter; change both together.
qreal FindDealPwdViewController::heightForFooter(TableView *, int section) {
    return section == 2 ? 100 : 0;
}

QWidget *FindDealPwdViewController::viewForFooter(TableView *, int section) {
    return section == 2 ? m_footer : nullptr;
}

TableViewCell *FindDealPwdViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0 && indexPath.row == 0) {
        auto *name = new MyRichCaseStyleThreeCell;
        name->titleLable()->setText(QStringLiteral("姓名"));
        name->valueLabel()->setText(User::shareInstance()->um_account_name);
        return name;
    }
    // Maps a section to its start in m_cells. Section 0 starts at -1 because its row 0 is the name
    // cell made above, so its row 1 gives -1 + 1 = 0, the identity number. Section 1 row 0 gives
    // 1, and section 2 rows 0 and 1 give 2 and 3.
    static const int firstOfSection[] = {-1, 1, 2};
    TableViewCell *cell = m_cells.value(firstOfSection[qBound(0, indexPath.section, 2)] + indexPath.row);
    tableView->dequeueReusableCell(cell->reuseIdentifier());
    return cell;
}

void FindDealPwdViewController::refreshRegBtn() {
    // Text signals are connected before the footer exists, so a change arriving that early has no
    // button to update.
    if (!m_regBtn)
        return;
    m_regBtn->setEnabled(m_cardNoTF->text().size() >= MinLength && m_passwordTF->text().size() >= MinLength &&
                         m_passwordRF->text().size() >= MinLength);
}

void FindDealPwdViewController::regBtnDidClick(Button *) {
    requestModifyDealPassword();
}

// The new password, the identity number and the card number travel in the body of a POST, never in an address
// that logs and caches keep.
void FindDealPwdViewController::requestModifyDealPassword() {
    if (m_sending)
        return;
    // The checks run from top to bottom and stop at the first failure, so the user sees one alert
    // at a time. None of these exits touches m_sending, so the form can be submitted again at
    // once.
    if (!Utils::checkUserIdCard(m_cardNoTF->text())) {
        showAlert(QStringLiteral("请输入正确格式的证件号"));
        return;
    }
    if (m_bankNoTF->text().size() <= 5) {
        showAlert(QStringLiteral("请输入正确格式的银行卡号"));
        return;
    }
    if (!Utils::checkDealPassword(m_passwordTF->text())) {
        showAlert(QStringLiteral("请输入新密码"));
        return;
    }
    if (!Utils::checkDealPassword(m_passwordRF->text())) {
        showAlert(QStringLiteral("请确认新密码"));
        return;
    }
    // Compared last, when both entries have already passed the same format check.
    if (m_passwordTF->text() != m_passwordRF->text()) {
        showAlert(QStringLiteral("两次输入的密码不一致"));
        return;
    }
    // Set before the request goes out. Both processTask and processTaskError must clear it, or the
    // button would do nothing from then on.
    m_sending = true;
    DataCenter::datacenter()->requestServer(
        constructNetTask(AccountApi::forgetTradePwd(m_bankNoTF->text(), m_cardNoTF->text(), m_passwordTF->text())));
}

void FindDealPwdViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Replies to other requests get the base handling alone and must not release m_sending.
    if (task->ident != AccountApi::ForgetTradePwdPath)
        return;
    forgetTaskSecrets(task);
    m_sending = false;
    MobileSession::shareInstance()->renewCredential(ReplyModels::result(task->datas));
    showAlert(QStringLiteral("密码已重置"));
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}

void FindDealPwdViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    if (task->ident != AccountApi::ForgetTradePwdPath)
        return;
    // The task's secrets are dropped on failure as well as on success. The typed fields stay as
    // they are, so the user can correct one and send again.
    forgetTaskSecrets(task);
    m_sending = false;
}
