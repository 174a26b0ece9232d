/*
 * Shows the questions put to a user and lets them be answered or deleted. Replies are read into
 * question models by the row mapping, kept as variants in the shared segment and unpacked again
 * for heights, cells and taps. Deleting goes from the tap through a confirmation to
 * answerDeletion(), which sends the request; answering opens an editor that has the list requested
 * again on success.
 */
#include "community/userpage/UserQuestionList.h"

#include "community/models/AttQuestionModel.h"
#include "community/userpage/AttentionUserViewController.h"
#include "community/userpage/QuestionsTableViewCell.h"
#include "core/api/CommunityApi.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "funds/detail/FundScreens.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"

#include <QPointer>

NetRequest UserQuestionList::pageRequest(int page, int pageSize) const {
    return CommunityApi::userQuestions(m_screen.userId(), page, pageSize);
}

namespace {

// Reads one entry of the reply, with its nested answers as AnswerModel. The question's text is
// processed here, before the row is stored, so that measuring and drawing work on the same string.
AttQuestionModel readQuestion(const QJsonValue &value) {
    AttQuestionModel question = Utils::objectWithDictionaryKind<AttQuestionModel>(
        value, {{QStringLiteral("answer"), QStringLiteral("AnswerModel")}});
    question.question = Utils::removeReturnChar(question.question);
    return question;
}

} // namespace

RowMapping UserQuestionList::rowMapping() const {
    return RowMapping::each<&readQuestion>(ReplyModels::ResultPath);
}

QString UserQuestionList::emptyText() const {
    return QStringLiteral("还未收到问题");
}

AttQuestionModel UserQuestionList::question(int row) const {
    // The variant must hold the type readQuestion() returns; another type would come out as a
    // default, empty question.
    return m_segment.items.at(row).value<AttQuestionModel>();
}

qreal UserQuestionList::heightForRow(TableView *tableView, int row) {
    return QuestionsTableViewCell::heightFor(question(row), tableView->width());
}

TableViewCell *UserQuestionList::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell =
        static_cast<QuestionsTableViewCell *>(tableView->dequeueReusableCell(QuestionsTableViewCell::Identifier));
    if (!cell) {
        cell = new QuestionsTableViewCell;
        // Connected just when the cell is made: doing it on each reuse would open a tapped link
        // several times.
        QObject::connect(cell, &QuestionsTableViewCell::linkTapped, &m_screen,
                         &AttentionUserViewController::openFundLink);
    }
    cell->setDelegate(&m_screen);
    cell->setIndexPath(indexPath);
    // The cell gets its final size before it is filled, from the same calculation the table uses
    // for the row's height.
    cell->resize(int(tableView->width()), int(heightForRow(tableView, indexPath.row)));
    cell->fill(question(indexPath.row), m_screen.isOwnPage());
    return cell;
}

void UserQuestionList::didClickInView(Button *btn, int row) {
    // The row comes from the cell and can be out of date once the list has become shorter.
    if (row >= count())
        return;
    // The question goes by its id: the list may be refreshed while the confirmation is up.
    const QString qid = question(row).qid;
    // Any tag other than the delete button's leads to the answer editor.
    if (btn->tag() == QuestionsTableViewCell::DeleteTag)
        confirmDeletion(qid);
    else
        openAnswer(qid);
}

void UserQuestionList::confirmDeletion(const QString &qid) {
    auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定删除问题？"), nullptr,
                                QStringLiteral("取消"), {QStringLiteral("确认")});
    // The alert can outlive the page. The callback therefore captures no pointer to this list, but
    // reaches it through the screen if that still exists.
    QPointer<AttentionUserViewController> screen(&m_screen);
    alert->setCallback([screen, qid](int index) {
        if (screen)
            screen->questions().answerDeletion(qid, index);
    });
    alert->show();
}

void UserQuestionList::answerDeletion(const QString &qid, int buttonIndex) {
    // The order matters: startOnce() is asked last, so a cancelled alert or an empty id never
    // reaches it.
    if (buttonIndex != 1 || qid.isEmpty() || !m_screen.startOnce(CommunityApi::DeleteQuestionPath, qid))
        return;
    NetTask *task = m_screen.send(CommunityApi::deleteQuestion(qid), false);
    // The row is not removed here; the id goes with the task so that the reply's handler can tell
    // which question was deleted.
    task->backs.insert(QStringLiteral("key"), qid);
}

void UserQuestionList::openAnswer(const QString &qid) {
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    if (!editor)
        return;
    editor->setBuilder(QStringLiteral("question"));
    editor->setPassDic({{QStringLiteral("auserId"), m_screen.userId()}, {QStringLiteral("qid"), qid}});
    QPointer<AttentionUserViewController> screen(&m_screen);
    editor->setDismissProcess([screen](int status) {
        // Just status 0 counts as an answer sent; closing the editor with another status leaves
        // the list as it is.
        if (!screen || status != 0)
            return;
        screen->showAlert(QStringLiteral("回复成功"));
        screen->questions().request();
    });
    m_screen.reloadsAfter(editor);
    m_screen.presentViewController(new NavigationController(editor), true);
}
