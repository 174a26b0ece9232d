/*
 * Takes a plain-text comment of limited length, sends it and dismisses itself once the text is
 * known to have arrived. rightAction picks the request by builder(), send lets the LandingCheck
 * look first and then hands the task to the DataCenter, and the answer returns through processTask
 * or processTaskError, matched against m_sent. m_sending blocks another send from before that
 * first look until the send succeeds, fails, is cut off or gets a verdict after a lost reply.
 * passDic() brings in the ids and is emptied on closing.
 */
#include "community/editors/FundCriticleEditTableViewCellViewController.h"

#include "community/CommunitySession.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationItem.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace {
constexpr int ToolbarHeight = 40;
} // namespace

void FundCriticleEditTableViewCellViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("发表讨论"));
    leftbtn()->setImage(QPixmap());
    leftbtn()->setText(QStringLiteral("取消"));
    leftbtn()->setAccessibleName(leftbtn()->text());
    // Sized only after the image is gone and the title is set, since the size hint depends on
    // both.
    leftbtn()->setFixedSize(leftbtn()->sizeHint());
    rightBtn()->setText(QStringLiteral("发送"));
    rightBtn()->setFixedSize(rightBtn()->sizeHint());
    rightBtn()->show();

    m_textView = new QPlainTextEdit(this);
    m_textView->setFont(Fonts::system(16));
    m_textView->setAccessibleName(navigationItem()->title());
    m_textView->setFrameShape(QFrame::NoFrame);
    m_textView->installEventFilter(this);
    connect(m_textView, &QPlainTextEdit::textChanged, this,
            &FundCriticleEditTableViewCellViewController::textViewDidChange);
    m_hintLabel = new Label(QStringLiteral("来聊聊有什么看法......"), m_textView->viewport());
    m_hintLabel->setFont(Fonts::system(16));
    m_hintLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    m_hintLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_limitNumLB = new Label(QString::number(MaxLength), this);
    m_limitNumLB->setFont(Fonts::system(13));
    m_limitNumLB->setStyleSheet(QStringLiteral("color: #999999;"));
    m_limitNumLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_toolbar = createToolbar();
    m_landing = new LandingCheck(this);
    connect(m_landing, &LandingCheck::cutOff, this, &FundCriticleEditTableViewCellViewController::stopSending);
    m_toolbar->hide();
    // resizeEvent returns early while there is no text view, so the first layout is forced here.
    // The event is null, so that method must not read from it.
    resizeEvent(nullptr);
}

QWidget *FundCriticleEditTableViewCellViewController::createToolbar() {
    auto *bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    FilledSurface::apply(bar, QColor(0xf5f5f5));
    auto *done = new Button(QStringLiteral("完成"), bar);
    m_doneButton = done;
    done->setFont(Fonts::system(15));
    done->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    done->setGeometry(0, 0, 60, ToolbarHeight);
    connect(done, &QAbstractButton::clicked, this, &FundCriticleEditTableViewCellViewController::textFieldDone);
    return bar;
}

void FundCriticleEditTableViewCellViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    if (!m_textView)
        return;
    m_textView->setGeometry(0, 0, width(), 200);
    m_hintLabel->setGeometry(5, 5, m_textView->width(), 20);
    // On a screen 375 wide the counter spans 260 to 360, 15 short of the right edge and 5 below
    // the text view.
    m_limitNumLB->setGeometry(width() - 115, 205, 100, 20);
    m_toolbar->setGeometry(0, height() - ToolbarHeight, width(), ToolbarHeight);
    m_doneButton->move(width() - 60, 0);
}

// The bar sits over the keyboard while the text is edited.
bool FundCriticleEditTableViewCellViewController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_textView && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_toolbar->setVisible(event->type() == QEvent::FocusIn);
        m_toolbar->raise();
    }
    return FullScreenViewController::eventFilter(watched, event);
}

void FundCriticleEditTableViewCellViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    m_textView->setFocus();
}

void FundCriticleEditTableViewCellViewController::textFieldDone() {
    // Dropping the focus is enough: the FocusOut reaches eventFilter, which hides the bar.
    m_textView->clearFocus();
}

void FundCriticleEditTableViewCellViewController::textViewDidChange() {
    const QString text = m_textView->toPlainText();
    m_hintLabel->setHidden(!text.isEmpty());
    // size() counts UTF-16 units, so an emoji outside the basic plane uses up two of the limit.
    if (text.size() <= MaxLength) {
        m_limitNumLB->setText(QString::number(MaxLength - text.size()));
        return;
    }
    // setPlainText would emit textChanged and run this method again, so signals are held back and
    // the counter is set by hand below. It also puts the caret at the start, hence the move to the
    // end. The cut is made at the tail: a character typed into the middle of a full text stays and
    // the last one goes.
    const QSignalBlocker blocker(m_textView);
    m_textView->setPlainText(text.left(MaxLength));
    m_textView->moveCursor(QTextCursor::End);
    // The counter tells what is left of the text as it now stands.
    m_limitNumLB->setText(QStringLiteral("0"));
    showAlert(QStringLiteral("超过字数限制"));
}

void FundCriticleEditTableViewCellViewController::rightAction() {
    // m_sending is tested first, so a tap during a send ends here without asking for a sign-in.
    if (m_sending || !CommunitySession::requireSignIn(this))
        return;
    if (builder() == QLatin1String("dynameic"))
        sendReqestData();
    else if (builder() == QLatin1String("fund"))
        sendReqestDataFund();
    else
        sendReqestDataPro();
}

void FundCriticleEditTableViewCellViewController::sendReqestData() {
    if (m_textView->toPlainText().isEmpty()) {
        showAlert(QStringLiteral("请输入评论内容"));
        return;
    }
    send(CommunityApi::comment(Utils::getNotNilString(passDic().value(QStringLiteral("feedId"))),
                               m_textView->toPlainText()));
}

void FundCriticleEditTableViewCellViewController::sendReqestDataFund() {
    sendComment(CommunityApi::Critique::OfFund, false);
}

void FundCriticleEditTableViewCellViewController::sendReqestDataPro() {
    sendComment(CommunityApi::Critique::OfProgramme, true);
}

void FundCriticleEditTableViewCellViewController::sendComment(CommunityApi::Critique of, bool allowEmpty) {
    // An empty text stops here for a fund but goes out for a programme, which passes allowEmpty as
    // true.
    if (!allowEmpty && m_textView->toPlainText().isEmpty()) {
        showAlert(QStringLiteral("请输入评论内容"));
        return;
    }
    QVariantMap reply;
    for (const QString &key : {QStringLiteral("pid"), QStringLiteral("replyCommentId")}) {
        // A key missing from passDic() is left out of the map altogether instead of being sent
        // empty; with neither present the map stays empty.
        if (passDic().contains(key))
            reply.insert(key, Utils::getNotNilString(passDic().value(key)));
    }
    send(CommunityApi::addComment(of, Utils::getNotNilString(passDic().value(QStringLiteral("objId"))), reply,
                                  m_textView->toPlainText()));
}

void FundCriticleEditTableViewCellViewController::send(const CommunityApi::Text &text) {
    // Set before the check and not in its callback, so a second tap is refused even while no task
    // exists yet.
    m_sending = true;
    // What shows before the text goes tells a lost reply's text from an earlier one like it.
    m_landing->before(text, [this, request = text.request] {
        // m_sent is set before the request goes out, as the reply is recognised only by comparing
        // with it.
        m_sent = constructNetTask(request);
        DataCenter::datacenter()->requestServer(m_sent);
    });
}

void FundCriticleEditTableViewCellViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // Replies to other tasks get the base class's handling and leave the editor open.
    if (task != m_sent)
        return;
    m_sent = nullptr;
    m_sending = false;
    close(true);
}

void FundCriticleEditTableViewCellViewController::processTaskError(NetTask *task) {
    if (task != m_sent) {
        FullScreenViewController::processTaskError(task);
        return;
    }
    m_sent = nullptr;
    // A text sent without an answer may have been taken: it is looked for before "发送" works again.
    if (task->isOutcomeUnknown()) {
        // m_sending stays true on this path and the base class's error handling is passed over.
        // landed then either closes the screen or shows the words for the outcome.
        m_landing->after(task, [this](LandingCheck::Outcome outcome) { landed(outcome); });
        return;
    }
    FullScreenViewController::processTaskError(task);
    m_sending = false;
}

void FundCriticleEditTableViewCellViewController::landed(LandingCheck::Outcome outcome) {
    m_sending = false;
    // A text found to have landed counts as sent, just as if its reply had come. With another
    // outcome the editor stays open with its text, so it can be sent again.
    if (outcome == LandingCheck::Outcome::Landed) {
        close(true);
        return;
    }
    showAlert(LandingCheck::wordFor(outcome), {}, LandingCheck::durationFor(outcome));
}

void FundCriticleEditTableViewCellViewController::taskLetGo(const NetTask *task) {
    FullScreenViewController::taskLetGo(task);
    // Only the current send is reset. Were m_sending left true, rightAction would return at once
    // from then on.
    if (task == m_sent.data())
        stopSending();
}

// Reached from the LandingCheck's cutOff signal as well as from taskLetGo. It shows no message and
// keeps the text, leaving the editor ready for another send.
void FundCriticleEditTableViewCellViewController::stopSending() {
    m_sent = nullptr;
    m_sending = false;
}

void FundCriticleEditTableViewCellViewController::leftAction() {
    // Stopped before the screen closes, so that no verdict is awaited for an editor the user has
    // left.
    m_landing->stop();
    close(false);
}

void FundCriticleEditTableViewCellViewController::close(bool sent) {
    m_textView->clearFocus();
    // The dismissal is animated and its callback may run after this controller is deleted, so it
    // holds a guarded pointer and not a bare this.
    QPointer<FundCriticleEditTableViewCellViewController> self(this);
    dismissViewController(true, [self, sent] {
        if (!self)
            return;
        // Emptied after a cancel too, and before dismissProcess runs, so that callback can't read
        // the ids from here. dismissProcess is called only after a send, and only if one was set.
        self->passDic().clear();
        if (sent && self->dismissProcess())
            self->dismissProcess()(0);
    });
}
