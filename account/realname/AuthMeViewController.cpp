/*
 * Collects a name, identity-card number, bank, card number and phone in one form and passes them
 * on as an AuthorModel. viewDidLoad() builds the rows, then asks for the bank list, whose reply
 * fills m_banks and rebuilds the picker. A picked name is looked up in m_banks and the match kept
 * in m_authorModel, while typed entries stay in their fields until rightAction() copies them. Both
 * ways out use the block in dismissProcess(): the next screen reports 0 through it, and
 * leftAction() hands it to FlowEnd with 2.
 */
#include "account/realname/AuthMeViewController.h"

#include "account/common/AgreementPageOpener.h"
#include "account/common/FlowEnd.h"
#include "account/common/LaidOutWidgets.h"
#include "account/realname/AuthorFooterView.h"
#include "account/realname/AuthorStyleTwoCell.h"
#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/FormCells.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/ViewOwner.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int RowHeight = 45;
constexpr int PhoneLength = 11;
constexpr int NumberMinimum = 10;
const QString ScreenName = QStringLiteral("AuthMeViewController");
} // namespace

AuthMeViewController::AuthMeViewController() {
    // Gives the model a name to show but no bank_id; an empty bank_id is what marks "no bank
    // chosen" in the rest of the class.
    m_authorModel.bank.bank_name = QStringLiteral("银行");
}

void AuthMeViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Replaces the caller's block before rightAction() or leftAction() can read it, so both exits
    // go through the same wrapped block.
    setDismissProcess(FlowEnd::once(dismissProcess()));
    setNavTitle(authorStyle() == QStringLiteral("step2") ? QStringLiteral("绑定银行卡") : QStringLiteral("实名认证"));
    buildForm();
    requestBankList();
    rightBtn()->setText(QStringLiteral("下一步"));
    rightBtn()->setFixedSize(rightBtn()->fontMetrics().horizontalAdvance(rightBtn()->text()) + 4, 20);
    rightBtn()->show();
    DesktopKeys::setSubmitButton(this, rightBtn());
    // Reads the fields and the footer, so it must follow buildForm(). The name is still empty
    // here, which leaves the button disabled.
    updateNextButton();
}

// Appends to m_form's layout, so the order of calls is the order of rows on screen; m_form and its
// layout must exist first.
QLineEdit *AuthMeViewController::addRow(const QString &title, const QString &placeholder) {
    auto *cell = new AuthorStyleOneCell(QString(), m_form);
    cell->setFixedHeight(RowHeight);
    cell->titleLabel()->setText(title);
    cell->setLabelWidthConstraint(80);
    cell->setValueConstraint(10);
    cell->valueInput()->setPlaceholderText(placeholder);
    cell->valueInput()->setClearButtonEnabled(true);
    m_form->layout()->addWidget(cell);
    return cell->valueInput();
}

void AuthMeViewController::buildForm() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 0);
    layout->setSpacing(0);
    m_form = new QWidget(this);
    auto *formLayout = new QVBoxLayout(m_form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    layout->addWidget(m_form);

    m_nameInput = addRow(QStringLiteral("姓名"), QStringLiteral("请输入真实姓名"));
    m_idCardInput = addRow(QStringLiteral("身份证"), QStringLiteral("请输入身份证号"));
    m_idCardInput->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    m_bankCell = new AuthorStyleTwoCell(m_form);
    m_bankCell->setFixedHeight(RowHeight);
    m_bankCell->valueLabel()->setText(m_authorModel.bank.bank_name);
    connect(m_bankCell, &AuthorStyleTwoCell::tapped, this, [this] { openBankPicker(); });
    formLayout->addWidget(m_bankCell);
    m_cardNoInput = addRow(QStringLiteral("卡号"), QStringLiteral("银行卡号"));
    m_phoneInput = addRow(QStringLiteral("手机号"), QStringLiteral("银行预留手机号"));
    m_phoneInput->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_phoneInput->setMaxLength(PhoneLength);
    const QString phone = User::shareInstance()->phone;
    if (!phone.isEmpty())
        m_phoneInput->setText(phone);

    m_footer = new AuthorFooterView(this);
    m_footer->setFixedHeight(120);
    m_footer->setDelegate(this);
    m_footer->agreeButton()->setSelected(true);
    layout->addWidget(m_footer);
    layout->addStretch();
    showLaidOutWidgets(formLayout);
    showLaidOutWidgets(layout);
}

void AuthMeViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void AuthMeViewController::requestBankList() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::bankList()));
}

// Only the bank list is handled here. The picker takes its names when constructed, so each list
// that arrives needs a new one; the chosen bank lives in m_authorModel and survives the swap.
void AuthMeViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != AccountApi::BankListPath)
        return;
    // A cached list and the fresh one each replace the whole list.
    m_banks = ReplyModels::listOf<BankModel>(ReplyModels::result(task->datas));
    m_banknames.clear();
    for (const BankModel &bank : std::as_const(m_banks))
        m_banknames.append(bank.bank_name);
    // Must be read before the delete below, so that a picker open during a refresh is opened again
    // with the new names.
    const bool wasShowing = m_pickview && m_pickview->isShowing();
    delete m_pickview;
    m_pickview = new PickerView(m_banknames);
    m_pickview->setName(QStringLiteral("开户银行"));
    ViewOwner::tie(m_pickview, this);
    m_pickview->setDelegate(this);
    if (wasShowing)
        showPicker();
}

void AuthMeViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
}

void AuthMeViewController::openBankPicker() {
    // There is no picker until the first bank list has arrived, and a tap before that does
    // nothing.
    if (m_pickview)
        showPicker();
}

void AuthMeViewController::showPicker() {
    // The picker shows the bank the form holds, or none: a row tapped and left without "完成" is not chosen.
    const QString chosen = m_authorModel.bank.bank_id;
    // Row -1 stands for no selection. It remains when no bank is chosen, or when a refreshed list
    // lacks the chosen id. With ids A, B, C and B chosen, the loop gives row 1.
    int row = -1;
    for (int i = 0; i < m_banks.size() && !chosen.isEmpty(); ++i) {
        if (m_banks.at(i).bank_id == chosen)
            row = i;
    }
    m_pickview->selectRow(row);
    m_pickview->showOnKeyWindow();
}

void AuthMeViewController::removePicker() {
    if (m_pickview)
        m_pickview->remove();
}

// The picker returns only a name, so the bank is found by comparing names. Exactly one match is
// accepted: if two banks share the name, matches holds 2 entries and the earlier choice stays.
void AuthMeViewController::toobarDonBtnHaveClick(PickerView *, const QString &result) {
    QList<BankModel> matches;
    for (const BankModel &bank : std::as_const(m_banks)) {
        if (bank.bank_name == result)
            matches.append(bank);
    }
    if (matches.size() == 1)
        m_authorModel.bank = matches.first();
    removePicker();
    // Without a bank there is no limit to show, so the row keeps its initial text and the footer
    // stays collapsed.
    if (m_authorModel.bank.bank_id.isEmpty())
        return;
    m_footer->showBankLimit(Utils::toFormatPriceString(m_authorModel.bank.per_limit) + QStringLiteral("元"));
    m_bankCell->valueLabel()->setText(m_authorModel.bank.bank_name);
}

void AuthMeViewController::textFieldTextDidChange(QLineEdit *) {
    updateNextButton();
}

// Tests lengths only: a card number of 9 characters keeps the button disabled, one of 10 passes.
// The bank is not part of the rule, so rightAction() checks it separately.
void AuthMeViewController::updateNextButton() {
    // One rule at every moment: the four entries long enough and the agreement ticked.
    rightBtn()->setEnabled(!m_nameInput->text().isEmpty() && m_idCardInput->text().size() >= NumberMinimum &&
                           m_cardNoInput->text().size() >= NumberMinimum &&
                           m_phoneInput->text().size() >= PhoneLength && m_footer->agreeButton()->isSelected());
}

// Receives both footer buttons. The tick is toggled here, not in the footer, and the button rule
// must be run again after it; the link leaves the form as it is.
void AuthMeViewController::footerBtnDidClick(Button *btn) {
    if (btn->tag() == 0) {
        btn->setSelected(!btn->isSelected());
        updateNextButton();
        return;
    }
    AgreementPageOpener::open(navigationController(), WebAddress::authenticationAgreementPage());
}

void AuthMeViewController::rightAction() {
    // Tests the id and not the name, because the model starts out with a display name.
    if (m_authorModel.bank.bank_id.isEmpty()) {
        showAlert(QStringLiteral("请选择银行"));
        return;
    }
    removePicker();
    m_authorModel.name = m_nameInput->text();
    m_authorModel.cardId = m_idCardInput->text();
    m_authorModel.cardno = m_cardNoInput->text();
    m_authorModel.phone = m_phoneInput->text();

    auto *next = qobject_cast<FullScreenViewController *>(
        ScreenRegistry::shared()->create(QStringLiteral("SetDealPwdViewController")));
    if (!next)
        return;
    // Model, dictionary and block are all set before the push, so they are in place when the next
    // screen loads.
    next->setPassValue(QVariant::fromValue(m_authorModel));
    next->setPassDic(passDic());
    // Binding done ends the road; leaving the binding screen brings the user back here, still on the road.
    const FlowEnd::Process process = dismissProcess();
    // Captures the block by value and not this form. A status other than 0 is dropped here, which
    // leaves the block unused for a later leftAction().
    next->setDismissProcess([process](int status) {
        if (status == 0)
            process(0);
    });
    navigationController()->pushViewController(next, true);
}

void AuthMeViewController::leftAction() {
    if (m_left)
        return;
    // Set before the exit begins, so a second back action returns at once and the road is not left
    // twice.
    m_left = true;
    removePicker();
    FlowEnd::leave(this, ScreenName, 2, dismissProcess());
}
