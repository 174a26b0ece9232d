/*
 * Edits the motto in a text box and sends it to the server. Submitting is possible with the
 * title-bar button or with the Enter key, and both end in commitModify. One request runs at a
 * time; success informs the opener and closes the screen, while failure leaves the text in place
 * for another try.
 */
#include "account/profile/UserSignInputViewController.h"

#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

void UserSignInputViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("投资理念"));
    rightBtn()->setText(QStringLiteral("提交"));
    rightBtn()->setFont(Fonts::system(15));
    rightBtn()->setFixedSize(40, 20);
    rightBtn()->show();
    m_commitButton = new Button(QStringLiteral("提交"), this);
    m_commitButton->hide();
    m_textView = new QPlainTextEdit(this);
    m_textView->setFont(Fonts::system(16));
    m_textView->setPlaceholderText(QStringLiteral("写下你的投资理念"));
    m_textView->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: none; padding: 8px; }"));
    const QString sign = User::shareInstance()->person_sign;
    if (!sign.isEmpty())
        m_textView->setPlainText(sign);
    // Connected after the stored motto is filled in, so that filling it does not count as typing
    // and cannot submit it.
    connect(m_textView, &QPlainTextEdit::textChanged, this, &UserSignInputViewController::textViewDidChange);
    m_textView->show();
}

void UserSignInputViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void UserSignInputViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has created the text box.
    if (m_textView)
        m_textView->setGeometry(0, 10, width(), 120);
}

// A line break means submit and is never kept: "abc" followed by Enter becomes "abc" again and is
// sent. Pasted text with line breaks is joined into one line and sent too. Text beyond MaxSign is
// cut off at the end.
void UserSignInputViewController::textViewDidChange() {
    QString text = m_textView->toPlainText();
    const bool submit = text.contains(QLatin1Char('\n'));
    text.remove(QLatin1Char('\n'));
    if (text.size() > MaxSign)
        text = text.left(MaxSign);
    // The text is replaced only when it really changed, because setPlainText moves the cursor to
    // the start and clears the undo history.
    if (text != m_textView->toPlainText()) {
        // setPlainText emits textChanged, which would call this method again from within itself.
        const QSignalBlocker blocker(m_textView);
        m_textView->setPlainText(text);
        m_textView->moveCursor(QTextCursor::End);
    }
    if (submit) {
        m_textView->clearFocus();
        commitModify();
    }
}

void UserSignInputViewController::rightAction() {
    commitModify();
}

void UserSignInputViewController::commitModify() {
    // Enter and the button can follow each other quickly; the second is dropped until the first
    // has been answered.
    if (m_sending)
        return;
    m_sending = true;
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::changeSign(m_textView->toPlainText())));
}

void UserSignInputViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != AccountApi::ChangeSignPath)
        return;
    m_sending = false;
    // The opener is told before the pop, while this screen is still on the stack.
    if (PassValueDelegate *opener = passDelegate())
        opener->passValue(QVariant());
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}

void UserSignInputViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    // Without this reset a failed request would block any further submission.
    if (task->ident == AccountApi::ChangeSignPath)
        m_sending = false;
}
