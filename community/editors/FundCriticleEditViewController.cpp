/*
 * Puts one text view in a single-row table and posts its text by one of four requests, chosen by
 * builder(). A send runs through filteredText, content and send, then LandingCheck::before, which
 * starts the real request once its own read is over. The reply returns through processTask,
 * processTaskError or taskLetGo, which tell it from other tasks by m_sending. m_insertFunds
 * gathers the picked funds and serves both the deletion of whole $name$ tokens and the building of
 * the outgoing content.
 */
#include "community/editors/FundCriticleEditViewController.h"

#include "community/FundLinkText.h"
#include "community/editors/EditorTextCell.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/Quillbar.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/toolbox/Utils.h"
#include "home/search/FundSearchViewController.h"
#include "platform/FilledSurface.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Window.h"

#include <QLabel>

#include <algorithm>

#include <limits>

const QString FundCriticleEditViewController::EmojiRemovedMessage = QStringLiteral("暂不支持表情,已为您删除");

namespace {

const QString CellIdentifier = QStringLiteral("EditorTextCell");

} // namespace

FundCriticleEditViewController::FundCriticleEditViewController() = default;

QLabel *FundCriticleEditViewController::hintLabel() const {
    return m_cell ? m_cell->hintLabel() : nullptr;
}

void FundCriticleEditViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    // Stays true until the first viewDidAppear; until then resizeEvent may size the table.
    m_shouldDoIt = true;
    leftbtn()->setImage(QPixmap());
    leftbtn()->setText(QStringLiteral("取消"));
    leftbtn()->setAccessibleName(leftbtn()->text());
    leftbtn()->setFixedSize(40, 20);
    rightBtn()->setText(QStringLiteral("发送"));
    rightBtn()->setFixedSize(40, 20);
    rightBtn()->show();
    setNavTitle(builder() == QLatin1String("question") ? QStringLiteral("提问") : QStringLiteral("发表评论"));
    // The keyboard's assumed share of the window, used by heightForRow. With a window height of
    // 667 it comes to about 318, leaving 667 - 45 - 318 = 304 for the row.
    m_keyboardHeight = Window::Height * 0.4767616191904048;
    m_myQuillbar = new Quillbar({QStringLiteral("插入基金按钮")}, this);
    m_landing = new LandingCheck(this);
    connect(m_landing, &LandingCheck::cutOff, this, &FundCriticleEditViewController::stopSending);

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    FilledSurface::apply(m_tableView, QColor(0xf5f5f5));
    // The cell must exist before reloadData, because cellForRow hands out this one object and the
    // text handlers below are bound to its text view.
    m_cell = new EditorTextCell;
    m_textView = m_cell->textView();
    m_textView->setAccessibleName(navigationItem()->title());
    m_textView->setShouldChangeText([this](int position, int length, const QString &replacement) {
        return shouldChangeText(position, length, replacement);
    });
    connect(m_textView, &QTextEdit::textChanged, this, &FundCriticleEditViewController::textDidChange);
    connect(m_textView, &EditorTextView::didBeginEditing, this, [this] {
        hintLabel()->hide();
        m_myQuillbar->showQuillbar();
    });
    m_tableView->show();
    // The table was created after any earlier resize, so it is given its geometry by hand before
    // it loads.
    resizeEvent(nullptr);
    m_tableView->reloadData();
}

void FundCriticleEditViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // The keyboard toolbar owns the table's height while the keyboard is up.
    if (m_tableView && m_shouldDoIt)
        m_tableView->setGeometry(rect());
}

void FundCriticleEditViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (m_textView)
        m_textView->setFocus(Qt::OtherFocusReason);
}

void FundCriticleEditViewController::viewDidAppear(bool animated) {
    FullScreenViewController::viewDidAppear(animated);
    // The screen appears again after the fund picker is popped; the toolbar is attached only the
    // first time.
    if (!m_shouldDoIt)
        return;
    QPointer<FundCriticleEditViewController> self(this);
    m_myQuillbar->setupQuillbarForView(m_tableView, Quillbar::ToolBar, [self](QObject *, int index) {
        if (self && index == 0)
            self->finishAction();
    });
    // From here on resizeEvent leaves the table's geometry alone.
    m_shouldDoIt = false;
    m_textView->setFocus(Qt::OtherFocusReason);
    m_myQuillbar->showQuillbar();
}

int FundCriticleEditViewController::numberOfSections(TableView *) {
    return 1;
}

int FundCriticleEditViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

TableViewCell *FundCriticleEditViewController::cellForRow(TableView *tableView, const IndexPath &) {
    // The one row keeps its text view: it comes back from the reuse pool.
    tableView->dequeueReusableCell(CellIdentifier);
    return m_cell;
}

qreal FundCriticleEditViewController::heightForRow(TableView *, const IndexPath &) {
    return Window::Height - 45 - m_keyboardHeight;
}

qreal FundCriticleEditViewController::heightForHeader(TableView *, int) {
    // The smallest normal positive float, about 1.2e-38: a header height that is not zero yet
    // takes no visible room.
    return std::numeric_limits<float>::min();
}

// Opens the fund picker on the navigation stack and inserts the chosen fund when it reports status
// 0; any other status leaves the text as it was. The guarded pointer covers a picker that reports
// after this screen is gone.
void FundCriticleEditViewController::finishAction() {
    if (!navigationController())
        return;
    auto *picker = new FundSearchViewController;
    QPointer<FundCriticleEditViewController> self(this);
    picker->setDismissProcess([self](int status, const SearchFundInfo &fund) {
        if (self && status == 0)
            self->insertFundInfoToTextView(fund);
    });
    navigationController()->pushViewController(picker, true);
}

bool FundCriticleEditViewController::hasFundOfString(const QString &name) const {
    return std::any_of(m_insertFunds.cbegin(), m_insertFunds.cend(),
                       [&name](const SearchFundInfo &fund) { return fund.fund_name == name; });
}

// Writes the fund at the cursor as "$name$ " and remembers it for tokens and links. Picking the
// same name twice writes two tokens but keeps one list entry. The fund is taken by value because
// fCode is filled in before it is stored.
void FundCriticleEditViewController::insertFundInfoToTextView(SearchFundInfo fund) {
    if (fund.fund_name.isNull())
        return;
    hintLabel()->hide();
    if (!hasFundOfString(fund.fund_name)) {
        fund.fCode = fund.code;
        m_insertFunds.append(fund);
    }
    QTextCursor cursor = m_textView->textCursor();
    const int location = cursor.selectionStart();
    // Moving the cursor without KeepAnchor drops the selection, so selected text is kept and
    // follows the token instead of being replaced.
    cursor.setPosition(location);
    cursor.insertText(QStringLiteral("$%1$ ").arg(fund.fund_name));
    m_textView->setFocus(Qt::OtherFocusReason);
    // The 3 counts the two dollar signs and the space: a name of 4 units inserted at 10 puts the
    // cursor at 17, ready for typing.
    cursor.setPosition(location + int(fund.fund_name.size()) + 3);
    m_textView->setTextCursor(cursor);
}

// Decides on an edit before it happens. Deleting a single character without a selection may take a
// whole fund token with it; other edits are only measured against the length limit.
bool FundCriticleEditViewController::shouldChangeText(int position, int length, const QString &replacement) {
    const QString text = m_textView->plainText();
    if (replacement.isEmpty() && length == 1 && !m_textView->textCursor().hasSelection()) {
        QStringList names;
        for (const SearchFundInfo &fund : std::as_const(m_insertFunds))
            names.append(fund.fund_name);
        // position + 1 is the end of the character being deleted: for the one at 9, a token is
        // looked for before 10. The pair found holds the token's start and its length.
        if (const auto token = FundLinkText::tokenBefore(text, position + 1, names)) {
            QTextCursor cursor = m_textView->textCursor();
            cursor.setPosition(int(token->first));
            cursor.setPosition(int(token->first + token->second), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            m_textView->setTextCursor(cursor);
            // The token has already been removed through the cursor, so the original one-character
            // deletion must not run as well.
            return false;
        }
    }
    return FundLinkText::fitsLimit(text.size(), length, replacement.size());
}

// Cuts text that is over the limit however it got in. setPlainText signals textChanged again, but
// that nested call finds the text within the limit and goes no deeper. It also resets the cursor
// to the start, hence the move to the end.
void FundCriticleEditViewController::textDidChange() {
    const QString text = m_textView->plainText();
    if (text.size() > FundLinkText::MaxLength) {
        m_textView->setPlainText(text.left(FundLinkText::MaxLength));
        m_textView->moveCursor(QTextCursor::End);
    }
    hintLabel()->setVisible(m_textView->plainText().isEmpty());
}

// Covers the whole send: LandingCheck is running during the reads before and after it, while
// m_sending is set only for the request itself.
bool FundCriticleEditViewController::isSending() const {
    return !m_sending.isNull() || (m_landing && m_landing->isRunning());
}

void FundCriticleEditViewController::rightAction() {
    if (isSending())
        return;
    if (builder() == QLatin1String("dynameic"))
        sendReqestData();
    else if (builder() == QLatin1String("fund"))
        sendReqestDataFund();
    else if (builder() == QLatin1String("question") && passDic().contains(QStringLiteral("qid")))
        sendReqestDataAnswer();
    else if (builder() == QLatin1String("question"))
        sendReqestDataQuestion();
}

// Strips emoji in the view as well as in the result, so the writer sees what goes out. A text of
// emoji alone ends up empty and gets only the empty toast. *text is written only when true is
// returned.
bool FundCriticleEditViewController::filteredText(const QString &emptyToast, QString *text) {
    bool removed = false;
    const QString filtered = FundLinkText::withoutEmoji(m_textView->plainText(), &removed);
    if (removed)
        m_textView->setPlainText(filtered);
    if (filtered.isEmpty()) {
        showAlert(emptyToast);
        return false;
    }
    // The text goes out without its emoji; the writer is told so rather than finding them gone.
    if (removed)
        showAlert(EmojiRemovedMessage);
    *text = filtered;
    return true;
}

// Funds stay in m_insertFunds after their tokens are deleted, so the list passed on can name funds
// the text no longer mentions.
QString FundCriticleEditViewController::content(const QString &text) const {
    QVariantList funds;
    for (const SearchFundInfo &fund : std::as_const(m_insertFunds))
        funds.append(QVariant::fromValue(fund));
    return FundLinkText::content(text, funds);
}

void FundCriticleEditViewController::send(const CommunityApi::Text &text) {
    if (HUD())
        HUD()->show(true);
    // Stays disabled until complete, landed, stopSending or processTaskError turns it on again.
    rightBtn()->setEnabled(false);
    // What shows before the text goes tells a lost reply's text from an earlier one like it.
    m_landing->before(text, [this, request = text.request] {
        // Runs after the first read, or at once when there is nothing to read, so the request is
        // captured by value. m_sending is set before the task is handed over, so that its reply
        // can be recognised.
        m_sending = constructNetTask(request);
        DataCenter::datacenter()->requestServer(m_sending);
    });
}

void FundCriticleEditViewController::sendReqestData() {
    QString text;
    if (!filteredText(QStringLiteral("请输入发表的内容"), &text))
        return;
    send(CommunityApi::comment(Utils::getNotNilString(passDic().value(QStringLiteral("feedId"))), content(text)));
}

void FundCriticleEditViewController::sendReqestDataQuestion() {
    QString text;
    if (!filteredText(QStringLiteral("请输入发表的问题"), &text))
        return;
    // An absent key stays nullopt, which keeps "no user given" apart from a user id that is empty.
    std::optional<QString> auserId;
    if (passDic().contains(QStringLiteral("auserId")))
        auserId = Utils::getNotNilString(passDic().value(QStringLiteral("auserId")));
    send(CommunityApi::question(auserId, content(text)));
}

void FundCriticleEditViewController::sendReqestDataAnswer() {
    QString text;
    if (!filteredText(QStringLiteral("请输入发表的问题"), &text))
        return;
    send(CommunityApi::answer(passDic().value(QStringLiteral("qid")).toString(), content(text)));
}

void FundCriticleEditViewController::sendReqestDataFund() {
    QString text;
    if (!filteredText(QStringLiteral("请输入发表的内容"), &text))
        return;
    // Only keys the opener supplied are put in, so a comment that replies to nothing carries
    // neither of them.
    QVariantMap reply;
    for (const QString &key : {QStringLiteral("pid"), QStringLiteral("replyCommentId")}) {
        if (passDic().contains(key))
            reply.insert(key, Utils::getNotNilString(passDic().value(key)));
    }
    send(CommunityApi::addComment(CommunityApi::Critique::OfFund,
                                  Utils::getNotNilString(passDic().value(QStringLiteral("objId"))), reply,
                                  content(text)));
}

void FundCriticleEditViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Only the reply to the text sent completes the screen.
    if (task != m_sending)
        return;
    m_sending = nullptr;
    complete();
}

// Shared by a normal reply and by a lost one whose text was found. The opener is told once the
// dismissal is over, and only if the screen still exists then.
void FundCriticleEditViewController::complete() {
    rightBtn()->setEnabled(true);
    m_textView->clearFocus();
    QPointer<FundCriticleEditViewController> self(this);
    dismissViewController(true, [self] {
        if (!self)
            return;
        self->passDic().clear();
        if (self->dismissProcess())
            self->dismissProcess()(0);
    });
}

void FundCriticleEditViewController::processTaskError(NetTask *task) {
    // A text sent without an answer may have been taken: it is looked for before "发送" works again.
    if (task == m_sending && task->isOutcomeUnknown()) {
        // Cleared first because after() may call landed at once, when there is nowhere to read.
        // The button stays disabled meanwhile, and the base class handler is skipped for this
        // task.
        m_sending = nullptr;
        m_landing->after(task, [this](LandingCheck::Outcome outcome) { landed(outcome); });
        return;
    }
    FullScreenViewController::processTaskError(task);
    if (task != m_sending)
        return;
    m_sending = nullptr;
    rightBtn()->setEnabled(true);
}

// A text that was found closes the screen just as its reply would have. Otherwise the text stays
// in the editor with a message, and may be sent again.
void FundCriticleEditViewController::landed(LandingCheck::Outcome outcome) {
    hideHUD();
    if (outcome == LandingCheck::Outcome::Landed) {
        complete();
        return;
    }
    showAlert(LandingCheck::wordFor(outcome), {}, LandingCheck::durationFor(outcome));
    rightBtn()->setEnabled(true);
}

void FundCriticleEditViewController::taskLetGo(const NetTask *task) {
    FullScreenViewController::taskLetGo(task);
    // Reads belong to m_landing, which reports their loss through cutOff; here only the send's own
    // task matters.
    if (task == m_sending.data())
        stopSending();
}

void FundCriticleEditViewController::stopSending() {
    m_sending = nullptr;
    hideHUD();
    rightBtn()->setEnabled(true);
}

void FundCriticleEditViewController::leftAction() {
    // Stopping first keeps a read still under way from starting the send after the writer has
    // cancelled.
    m_landing->stop();
    m_textView->clearFocus();
    passDic().clear();
    dismissViewController(true);
}
