/*
 * Runs a form that sends an invitation code to the server and moves on to the next screen when the
 * code is accepted. The table shows three sections of one row: two static rows and the form row,
 * which the controller keeps for its whole life. A press on the confirm button comes in through
 * didClickInView and leads to sendReqestData, and the reply ends in processTask or
 * processTaskError. The flag m_sending spans that time, so only one request is under way.
 */
#include "account/seed/VerifySeedUserViewController.h"

#include "account/common/AccountField.h"
#include "account/seed/VerifySeedUserTableViewCell0.h"
#include "account/seed/VerifySeedUserTableViewCell1.h"
#include "account/seed/VerifySeedUserTableViewCell3.h"
#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

namespace {
// What the keyboard covers at the bottom of the screen.
constexpr int KeyboardHeight = 250;
} // namespace

void VerifySeedUserViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("认证种子用户"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_formCell = new VerifySeedUserTableViewCell3(this);
    // As a child of the screen the form would otherwise be shown with it before the table has
    // placed it as a row.
    m_formCell->hide();
    m_codeInput = m_formCell->validCodeTF();
    connect(m_codeInput, &AccountField::editingBegan, this, [this] { textFieldDidBeginEditing(); });
    // QLineEdit sends this on Return as well as on loss of focus; a second scroll to 0 changes
    // nothing.
    connect(m_codeInput, &QLineEdit::editingFinished, this, [this] { textFieldDidEndEditing(); });
    // Return only closes the keyboard.
    connect(m_codeInput, &QLineEdit::returnPressed, m_codeInput, [this] { m_codeInput->clearFocus(); });
    m_tableView->show();
    // Loading the rows comes last because cellForRow hands out m_formCell, which has to exist by
    // then.
    m_tableView->reloadData();
}

void VerifySeedUserViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    // The cast gives null when there is no tab bar controller or it is of another type, and then
    // there is no bar to hide.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int VerifySeedUserViewController::numberOfSections(TableView *) {
    return 3;
}

int VerifySeedUserViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

// The upper two rows scale with the width, 90 and 130 high at 375 and 180 and 260 at 750. The form
// keeps 195 because its parts stand at fixed heights, the button ending at 170.
qreal VerifySeedUserViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    switch (indexPath.section) {
    case 0:
        return width() * 90.0 / 375;
    case 1:
        return width() * 130.0 / 375;
    default:
        return 195;
    }
}

qreal VerifySeedUserViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0 : 10;
}

qreal VerifySeedUserViewController::heightForFooter(TableView *, int) {
    return 0;
}

// The first two rows hold no input and are made anew on each call. The form is the same object
// each time, so what dequeueReusableCell returns is not used; its delegate and index path are set
// again before it is handed out.
TableViewCell *VerifySeedUserViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return new VerifySeedUserTableViewCell0;
    if (indexPath.section == 1)
        return new VerifySeedUserTableViewCell1;
    tableView->dequeueReusableCell(m_formCell->reuseIdentifier());
    m_formCell->setDelegate(this);
    m_formCell->setIndexPath(indexPath);
    return m_formCell;
}

// The arguments can be ignored: of the three rows only the form gets this controller as its
// delegate, and it has one button.
void VerifySeedUserViewController::didClickInView(Button *, QWidget *, const IndexPath &) {
    sendReqestData();
}

void VerifySeedUserViewController::sendReqestData() {
    if (m_sending)
        return;
    if (m_codeInput->text().isEmpty()) {
        showAlert(QStringLiteral("请输入邀请码"));
        return;
    }
    // Raised only after the check for an empty field, so an alert does not lock the button. Both
    // reply handlers lower it again.
    m_sending = true;
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::confirmInviteCode(m_codeInput->text())));
}

// Scrolls only when the keyboard would cover the field. In a window 667 high the visible part ends
// at 417, so a field whose lower edge is at 460 moves the table by 43, and one ending at 400
// leaves it alone.
void VerifySeedUserViewController::textFieldDidBeginEditing() {
    const int bottom = m_codeInput->mapTo(window(), QPoint(0, m_codeInput->height())).y();
    const int visible = window()->height() - KeyboardHeight;
    if (bottom > visible)
        m_tableView->setContentOffsetY(bottom - visible, true);
}

void VerifySeedUserViewController::textFieldDidEndEditing() {
    m_tableView->setContentOffsetY(0, true);
}

void VerifySeedUserViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != AccountApi::ConfirmInviteCodePath)
        return;
    // Lowered before the next screen opens, so the form works again if the user comes back to it.
    m_sending = false;
    ViewController *next = ScreenRegistry::shared()->create(QStringLiteral("VerifiedSeedUserViewController"));
    // The registry returns a plain ViewController, while the passed values belong to
    // FullScreenViewController. They are handed over before the push, so the next screen has them
    // when it is shown.
    if (auto *verified = qobject_cast<FullScreenViewController *>(next)) {
        verified->setPassDic(passDic());
        if (QObject *opener = dynamic_cast<QObject *>(passDelegate()))
            verified->setPassDelegate(opener);
    }
    // Without a navigation controller nothing would take the new screen over, so it is deleted
    // here.
    if (NavigationController *nav = navigationController())
        nav->pushViewController(next, true);
    else
        next->deleteLater();
}

// After a failed request the typed code stays in the field and can be sent again.
void VerifySeedUserViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == AccountApi::ConfirmInviteCodePath)
        m_sending = false;
}
