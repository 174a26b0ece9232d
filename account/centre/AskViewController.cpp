/*
 * Loads a list of questions and shows each one with its answer as a single table row. viewDidLoad
 * sends the request; processTask turns the reply into AskModel items, measures both texts and
 * reloads the table, whose callbacks read m_questions. An empty list gives no rows and a footer as
 * high as the screen that holds the no-data view.
 */
#include "account/centre/AskViewController.h"

#include "core/api/AccountApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/TableViewCell.h"

#include <QLabel>
#include <QtMath>

AskViewController::AskViewController(QWidget *parent)
    : TableScreen(parent) {}

void AskViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("常见问题"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    setLoadRequests({AccountApi::NormalQuestionPath}, [this] { requestAsks(); });
    readTaskListRefresh();
}

void AskViewController::readTaskListRefresh() {
    m_questions.clear();
    requestAsks();
}

void AskViewController::requestAsks() {
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::normalQuestion()));
}

void AskViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // The base class sees each reply first; here only the question list matters.
    if (task->ident != AccountApi::NormalQuestionPath)
        return;
    const QList<AskModel> items = ReplyModels::listOf<AskModel>(ReplyModels::result(task->datas));
    // 30 is the margin of 15 on either side. getLabel() uses the same width, and cellForRow the
    // same font sizes 16 and 14; if they differed, the measured heights would no longer fit the
    // text.
    const qreal width = this->width() - 30;
    m_questions.clear();
    for (AskModel item : items) {
        item.askHeight = Utils::heightForText(item.ask, width, Fonts::system(16));
        item.answerHeight = Utils::heightForText(item.answer, width, Fonts::system(14));
        m_questions.append(item);
    }
    // Must come before reloadData(), because the row count and the footer both depend on this
    // flag.
    setShowNoData(m_questions.isEmpty());
    m_tableView->reloadData();
}

// The label has no parent yet: the caller must give it one, as cellForRow does, or nothing will
// delete it.
QLabel *AskViewController::getLabel(const QString &text, qreal height, qreal x, qreal y, int fontSize) {
    auto *label = new Label;
    // The height is rounded up so that a fraction of a pixel does not cut into the last line.
    label->setGeometry(int(x), int(y), width() - 30, qCeil(height));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    label->setFont(Fonts::system(fontSize));
    label->setText(text);
    return label;
}

int AskViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : int(m_questions.size());
}

qreal AskViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    const AskModel &item = m_questions.at(indexPath.row);
    // 58 is 22 above the question, 21 between the texts and 15 below. With heights 19 and 34 the
    // question takes 22 to 41, the answer 62 to 96, and the row is 111 high.
    return item.askHeight + item.answerHeight + 58;
}

TableViewCell *AskViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    const AskModel &item = m_questions.at(indexPath.row);
    auto *cell = new TableViewCell;
    QLabel *ask = getLabel(item.ask, item.askHeight, 15, 22, 16);
    ask->setStyleSheet(QStringLiteral("color: #333333"));
    ask->setParent(cell);
    // QRect::bottom() is one less than top plus height, hence the + 1 before the gap of 21.
    QLabel *answer = getLabel(item.answer, item.answerHeight, 15, ask->geometry().bottom() + 1 + 21, 14);
    answer->setStyleSheet(QStringLiteral("color: #999999"));
    answer->setParent(cell);
    return cell;
}

qreal AskViewController::heightForHeader(TableView *, int) {
    return 0;
}

qreal AskViewController::heightForFooter(TableView *, int) {
    return showNoData() ? height() : 0;
}

QWidget *AskViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}
