/*
 * Loads and shows the messages of one kind. reload() empties the list and starts a refresh,
 * requestPage() sends the request and notes its task id, and processTask() turns the matching
 * reply into rows with their heights measured. The table callbacks read the same array, so it and
 * the table have to change together.
 */
#include "community/messages/NotifcationViewController.h"

#include "community/CommunitySession.h"
#include "community/messages/NotifcationCell.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"

#include <QJsonObject>

void NotifcationViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    addPagedTable();
    nodataView()->raise();
    setLoadRequests({CommunityApi::MessagesPath}, [this] { reload(); });
}

void NotifcationViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    if (nodataView())
        nodataView()->setGeometry(rect());
}

// An index out of range gives a default message with empty texts and a cellHeight of 0.
MessageModel NotifcationViewController::message(int index) const {
    const QVariantList &messages = const_cast<NotifcationViewController *>(this)->dataArray();
    return index >= 0 && index < messages.size() ? messages.at(index).value<MessageModel>() : MessageModel();
}

void NotifcationViewController::reload() {
    dataArray().clear();
    surplusArray().clear();
    // The table may not exist yet. When it does, it must drop its rows at once, because the
    // messages behind them are gone.
    if (myTableView())
        myTableView()->reloadData();
    refresh();
}

void NotifcationViewController::requestPage() {
    NetTask *task = constructNetTask(CommunityApi::messages(m_kind, currentPage(), pageSize()));
    // The next request replaces this id, and from then on replies to earlier ones are ignored by
    // processTask().
    m_listTaskId = task->taskId;
    DataCenter::datacenter()->requestServer(task);
}

void NotifcationViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != CommunityApi::MessagesPath || task->taskId != m_listTaskId)
        return;
    const QJsonObject data = task->datas.value(QStringLiteral("data")).toObject();
    // A reply without "result" shows the empty view and leaves the loaded messages as they are.
    if (!data.contains(QStringLiteral("result"))) {
        nodataView()->show();
        return;
    }
    QVariantList items;
    // Before the page has a width, 375 stands in, so texts are measured at 345. Heights are stored
    // with the messages and are not measured again when the width changes.
    const qreal screenWidth = width() > 0 ? width() : 375;
    for (MessageModel message : ReplyModels::listOf<MessageModel>(data.value(QStringLiteral("result")))) {
        message.cellHeight = NotifcationCell::cellHeight(message.content, screenWidth);
        items.append(QVariant::fromValue(message));
    }
    if (configPagedInfo(items, task)) {
        // An empty kind says so rather than leaving a blank page.
        if (showNoData())
            nodataView()->show();
        return;
    }
    nodataView()->hide();
    appendPage(items, task);
}

int NotifcationViewController::numberOfSections(TableView *) {
    return 1;
}

int NotifcationViewController::numberOfRowsInSection(TableView *, int) {
    return messageCount();
}

TableViewCell *NotifcationViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new NotifcationCell;
    // A row past the end gets a blank cell.
    if (indexPath.row < messageCount())
        cell->fill(message(indexPath.row));
    return cell;
}

qreal NotifcationViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return message(indexPath.row).cellHeight;
}

qreal NotifcationViewController::heightForHeader(TableView *, int) {
    return 0.1;
}
