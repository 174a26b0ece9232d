/*
 * Runs the feedback form: a table of two fixed rows and a footer, whose button sends the text and
 * contact to the server. Each edit of the box passes through textViewDidChange, which enforces the
 * limit and updates the hint, the counter and the button. Focus changes scroll the table to keep
 * the edited text in view. The draft is read when the form is built, saved by the back action and
 * cleared once a sent opinion is acknowledged.
 */
#include "account/feedback/FeedbackViewController.h"

#include "account/common/AccountField.h"
#include "account/feedback/FeedBack1TableViewCell.h"
#include "account/feedback/FeedBackFooterView.h"
#include "account/feedback/FeedBackTableViewCell.h"
#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/WhiteSurface.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace {
const QString TooLong = QStringLiteral("超过字数限制");
// What the keyboard covers at the bottom of the screen.
constexpr int KeyboardHeight = 250;
// The navigation bar and the tab bar around the table.
constexpr int BarsHeight = 64 + 49;
} // namespace

FeedbackViewController::FeedbackViewController() = default;

void FeedbackViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("意见反馈"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The form must exist before the reload, because the data source methods hand out these very
    // rows and the footer.
    buildForm();
    m_tableView->show();
    m_tableView->reloadData();
    // Comes last, as gaining the focus reaches textViewDidBeginEditing, which uses both the box
    // and the table.
    m_myTextView->setFocus();
}

void FeedbackViewController::buildForm() {
    m_textCell = new FeedBackTableViewCell(QStringLiteral("text"), this);
    m_textCell->hide();
    m_myTextView = m_textCell->textView();
    m_myTextView->setFont(Fonts::system(16));
    WhiteSurface::apply(m_myTextView);
    m_myTextView->installEventFilter(this);
    m_hintLabel = new Label(QStringLiteral("用的不好，有好的想法，大声说出来......"), m_myTextView);
    m_hintLabel->setFont(Fonts::system(16));
    m_hintLabel->setStyleSheet(QStringLiteral("color: #c7c7cd;"));
    m_hintLabel->setGeometry(5, 5, m_myTextView->width(), 20);
    // The hint lies on top of the box, so clicks on it have to pass through to the text.
    m_hintLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_limitNumLB = m_textCell->limitNum();
    const QString draft = Utils::dynamicFeedContent();
    // Set before textChanged is connected, so restoring a draft skips the limit check; the hint
    // and the counter are therefore set by hand below.
    m_myTextView->setPlainText(draft);
    m_acceptedText = draft;
    m_hintLabel->setVisible(draft.isEmpty());
    m_limitNumLB->setText(QString::number(MaxLength - draft.size()));
    connect(m_myTextView, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });

    m_fieldCell = new FeedBack1TableViewCell(QStringLiteral("contact"), this);
    m_fieldCell->hide();
    m_myTextField = m_fieldCell->textField();
    connect(m_myTextField, &AccountField::editingBegan, this, [this] { textFieldDidBeginEditing(); });
    connect(m_myTextField, &QLineEdit::returnPressed, m_myTextField, [this] { m_myTextField->clearFocus(); });
    connect(m_myTextField, &QLineEdit::textChanged, m_myTextField, [this] { textFieldTextDidChange(m_myTextField); });

    m_footer = new FeedBackFooterView(this);
    m_footer->hide();
    m_footer->setDelegate(this);
    m_footer->resize(width(), 100);
    m_confirmBtn = m_footer->confirmBtn();
    // The button gets its frame before the background images are generated from it.
    m_confirmBtn->setGeometry(15, 30, width() - 30, 45);
    m_confirmBtn->setBackgroundImage(
        Brassel::buttonImageFromColor(m_confirmBtn, Utils::getHexColor(QStringLiteral("4a91d3"))), Button::Normal);
    m_confirmBtn->setBackgroundImage(
        Brassel::buttonImageFromColor(m_confirmBtn, Utils::getHexColor(QStringLiteral("53a3ed"))), Button::Disabled);
    m_confirmBtn->setBackgroundColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    m_confirmBtn->setCornerRadius(5);
    refreshConfirmBtn();
}

void FeedbackViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // Repeated at each appearance; outside this kind of tab controller the cast gives null and
    // nothing is hidden.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int FeedbackViewController::numberOfSections(TableView *) {
    return 2;
}

int FeedbackViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal FeedbackViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    // Section 0 is the text box and section 1 the contact field, which also carries the footer.
    return indexPath.section == 0 ? 200 : 40;
}

qreal FeedbackViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0 : 20;
}

qreal FeedbackViewController::heightForFooter(TableView *, int section) {
    return section == 0 ? 0 : 100;
}

QWidget *FeedbackViewController::viewForFooter(TableView *, int section) {
    return section == 0 ? nullptr : m_footer;
}

TableViewCell *FeedbackViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    // The two rows have different types, so one is cast to give the conditional a common type.
    TableViewCell *cell = indexPath.section == 0 ? static_cast<TableViewCell *>(m_textCell) : m_fieldCell;
    tableView->dequeueReusableCell(cell->reuseIdentifier());
    return cell;
}

void FeedbackViewController::refreshConfirmBtn() {
    // Only the opinion is required: an empty contact does not block sending, and spaces alone
    // count as text.
    m_confirmBtn->setEnabled(!m_myTextView->toPlainText().isEmpty());
}

// A change that would take the box past the limit is refused whole (typed or pasted); deleting always passes.
void FeedbackViewController::textViewDidChange() {
    const QString text = m_myTextView->toPlainText();
    if (text.size() > MaxLength) {
        // The accepted text can itself be too long when it came from a draft; then the first 400
        // characters are kept instead.
        const QString kept = m_acceptedText.size() <= MaxLength ? m_acceptedText : text.left(MaxLength);
        // Steps back by the refused length: pasting 5 characters at position 10 of a full box
        // leaves the cursor at 15, and 15 - (405 - 400) gives 10.
        const int cursor = qMax(0, int(m_myTextView->textCursor().position() - (text.size() - kept.size())));
        {
            // Without the blocker, putting the text back would emit textChanged and enter this
            // method again.
            const QSignalBlocker blocker(m_myTextView);
            m_myTextView->setPlainText(kept);
        }
        QTextCursor restored = m_myTextView->textCursor();
        // setPlainText sends the cursor to the start, so it is set again, no further than the end
        // of the kept text.
        restored.setPosition(qMin(cursor, int(kept.size())));
        m_myTextView->setTextCursor(restored);
        showAlert(TooLong);
    }
    // Read anew because the box may now hold the kept text. Sizes count UTF-16 units, so an emoji
    // outside the basic plane uses up two.
    m_acceptedText = m_myTextView->toPlainText();
    m_hintLabel->setVisible(m_acceptedText.isEmpty());
    m_limitNumLB->setText(QString::number(MaxLength - m_acceptedText.size()));
    refreshConfirmBtn();
}

void FeedbackViewController::textFieldTextDidChange(QLineEdit *) {
    refreshConfirmBtn();
}

bool FeedbackViewController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_myTextView && event->type() == QEvent::Resize)
        m_hintLabel->resize(m_myTextView->width(), 20);
    else if (watched == m_myTextView && event->type() == QEvent::FocusIn)
        textViewDidBeginEditing();
    else if (watched == m_myTextView && event->type() == QEvent::FocusOut)
        textViewDidEndEditing();
    // The events are only observed here; passing them on lets the box handle them as usual.
    return FullScreenViewController::eventFilter(watched, event);
}

void FeedbackViewController::textViewDidBeginEditing() {
    const qreal textHeight =
        Utils::heightForText(m_myTextView->toPlainText(), m_myTextView->width(), m_myTextView->font());
    // The bottom of the text, capped at the bottom of the box, so a long text never asks for more
    // scrolling than the box needs.
    m_textHeight = m_myTextView->y() + qMin<qreal>(textHeight, m_myTextView->height());
    const qreal tableHeight = height() - BarsHeight;
    // A screen 250 high leaves 250 - 113 = 137 for the table; text reaching down to 170 scrolls it
    // by 33.
    if (tableHeight < m_textHeight)
        m_tableView->setContentOffsetY(m_textHeight - tableHeight, true);
}

void FeedbackViewController::textViewDidEndEditing() {
    m_tableView->setContentOffsetY(0, true);
}

void FeedbackViewController::textFieldDidBeginEditing() {
    // Measured once, at the first editing, and kept, so that a later scroll offset does not change
    // the result.
    if (m_textFieldHeight == 0)
        m_textFieldHeight = m_myTextField->mapTo(window(), QPoint(0, m_myTextField->height())).y();
    const qreal visible = window()->height() - KeyboardHeight;
    // In a window 667 high, 417 stays visible above the keyboard; a field ending at 440 scrolls
    // the table by 23.
    if (visible < m_textFieldHeight)
        m_tableView->setContentOffsetY(m_textFieldHeight - visible, true);
}

void FeedbackViewController::hideKeyBoardAction() {
    FullScreenViewController::hideKeyBoardAction();
    // The contact may grow past the limit while it is being typed and is cut here, without an
    // alert.
    if (m_myTextField->text().size() > MaxLength)
        m_myTextField->setText(m_myTextField->text().left(MaxLength));
    m_tableView->setContentOffsetY(0, true);
}

void FeedbackViewController::didClickInView(Button *, QWidget *) {
    sendReqestData();
}

void FeedbackViewController::sendReqestData() {
    // One request at a time. A failure clears the flag to allow another try; a success leaves it
    // set, so the same opinion cannot be sent again while the alert is showing.
    if (m_sending)
        return;
    m_sending = true;
    DataCenter::datacenter()->requestServer(
        constructNetTask(AccountApi::feedback(m_myTextView->toPlainText(), m_myTextField->text())));
}

void FeedbackViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Replies to other requests get the base handling only.
    if (task->ident != AccountApi::FeedbackPath)
        return;
    // The alert's callback may run after the screen is gone, so it holds a guarded pointer.
    QPointer<FeedbackViewController> guard(this);
    showAlert(QStringLiteral("提交成功，感谢您的参与"), [guard] {
        // Clears the draft even when the screen is gone, since leaving during the request has
        // stored the sent text.
        Utils::saveFeedContent(QString());
        // The base back action: what was sent is not kept as a draft.
        if (guard && !guard->m_left)
            guard->FullScreenViewController::leftAction();
    });
}

void FeedbackViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    if (task->ident == AccountApi::FeedbackPath)
        m_sending = false;
}

void FeedbackViewController::leftAction() {
    // Tells the callback of a late success that the user has already gone back, so it does not go
    // back a second time.
    m_left = true;
    FullScreenViewController::leftAction();
    // An empty box is saved too, which replaces an older draft.
    Utils::saveFeedContent(m_myTextView->toPlainText());
}
