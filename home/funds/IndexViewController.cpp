/*
 * Lists dated recommendation groups, one table section for each. A page asked for in requestPage
 * comes back to processTask, which turns the JSON into IndexFundsInfo values and hands them to
 * takePage; the table callbacks then read the groups from dataArray. Within a section, rows 0 to 3
 * are the reason heading, the reason, the funds heading and the column titles, and the funds
 * follow. The fold state is kept in the group rather than the cell, so it survives a reload.
 */
#include "home/funds/IndexViewController.h"

#include "core/api/HomeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "home/funds/IndexFundTableViewCell0_x.h"
#include "home/funds/IndexFundTableViewCell12_x.h"
#include "home/funds/IndexHeaderTableViewCell.h"
#include "home/models/IndexFundInfo.h"
#include "home/models/IndexFundsInfo.h"
#include "platform/Button.h"
#include "platform/Window.h"

#include <QJsonArray>
#include <QLabel>

#include <limits>

namespace {
// Subtracted from a row number to find its fund: row 4 is fund 0.
constexpr int TitleRows = 4;
} // namespace

void IndexViewController::viewDidLoad() {
    FundGroupsScreen::viewDidLoad();
    startList(QStringLiteral("买什么"), QStringLiteral("基金超市"), 6, HomeApi::HomeIndexPath);
}

qreal IndexViewController::screenWidth() const {
    return width() > 0 ? width() : Window::Width;
}

void IndexViewController::requestPage() {
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(HomeApi::homeIndex(currentPage(), pageSize())));
}

void IndexViewController::processTask(NetTask *task) {
    FundGroupsScreen::processTask(task);
    // The base class sees the task first; replies to other requests end here.
    if (task->ident != HomeApi::HomeIndexPath)
        return;
    const QJsonValue result = ReplyModels::result(task->datas);
    if (!result.isObject() || result.toObject().isEmpty())
        return;
    const QJsonValue fund = result.toObject().value(QLatin1StringView("fund"));
    if (!fund.isArray()) {
        // Without a fund array the groups stay as they are and the table is merely reloaded.
        myTableView()->reloadData();
        return;
    }
    QVariantList groups;
    for (const QJsonValue &element : fund.toArray()) {
        auto group = Utils::objectWithDictionaryKind<IndexFundsInfo>(
            QVariant(element), {{QStringLiteral("fundList"), QStringLiteral("IndexFundInfo")}});
        group.classDes = QStringLiteral("fund");
        // Records whether the key held an array, which an empty parsed list could not tell: a
        // missing list gives the section one row, an empty array gives it four.
        group.hasFundList = element.toObject().value(QLatin1StringView("fundList")).isArray();
        groups.append(QVariant::fromValue(group));
    }
    takePage(groups, task);
}

int IndexViewController::numberOfSections(TableView *) {
    return int(dataArray().size());
}

int IndexViewController::numberOfRowsInSection(TableView *, int section) {
    const auto group = dataArray().at(section).value<IndexFundsInfo>();
    return group.hasFundList ? TitleRows + int(group.fundList.size()) : 1;
}

TableViewCell *IndexViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    const auto group = dataArray().at(indexPath.section).value<IndexFundsInfo>();
    if (indexPath.row == 1) {
        auto *cell = new IndexHeaderTableViewCell;
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        // setReason measures against the width and places the button from the height, so the size
        // comes first.
        cell->resize(int(screenWidth()), int(heightForRow(tableView, indexPath)));
        cell->setReason(group.describe, group.shouldFould);
        return cell;
    }
    if (indexPath.row < TitleRows) {
        auto *cell = new IndexFundTableViewCell12_x;
        // Row 3 keeps the column titles set by the constructor.
        if (indexPath.row != 3) {
            cell->title1Label()->setText(indexPath.row == 0 ? QStringLiteral("推荐理由") : QStringLiteral("相关基金"));
            cell->title2Label()->hide();
        }
        return cell;
    }
    auto *cell =
        static_cast<IndexFundTableViewCell0_x *>(tableView->dequeueReusableCell(IndexFundTableViewCell0_x::Identifier));
    if (!cell)
        cell = new IndexFundTableViewCell0_x(false);
    cell->setRecommendedFund(group.fundList.at(indexPath.row - TitleRows).value<IndexFundInfo>());
    return cell;
}

qreal IndexViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    switch (indexPath.row) {
    case 0:
    case 2:
        return 45;
    case 1: {
        const auto group = dataArray().at(indexPath.section).value<IndexFundsInfo>();
        return IndexHeaderTableViewCell::rowHeight(IndexHeaderTableViewCell::textHeight(group.describe, screenWidth()),
                                                   group.shouldFould);
    }
    // Row 3 and the fund rows.
    default:
        return 60;
    }
}

qreal IndexViewController::heightForHeader(TableView *, int) {
    return 40;
}

QWidget *IndexViewController::viewForHeader(TableView *, int section) {
    // The lambda captures the section number and looks the group up when it is called.
    return groupHeader(section, [this, section] {
        const double time = dataArray().at(section).value<IndexFundsInfo>().add_time.toDouble();
        return QStringLiteral("%1, %2 推荐")
            .arg(Utils::formatTimeInterval(time, QStringLiteral("yy-MM-dd")), Utils::formatTimeWeek(time));
    });
}

void IndexViewController::didClickInView(Button *, QWidget *, const IndexPath &indexPath) {
    if (indexPath.section < 0 || indexPath.section >= dataArray().size())
        return;
    // value() returns a copy, so the flipped group has to be written back. shouldFould is passed
    // on as the unfolded argument: true shows the whole text. The reload is needed because the
    // row's height changes with it.
    auto group = dataArray().at(indexPath.section).value<IndexFundsInfo>();
    group.shouldFould = !group.shouldFould;
    dataArray()[indexPath.section] = QVariant::fromValue(group);
    myTableView()->reloadData();
}

void IndexViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row < TitleRows)
        return;
    const auto group = dataArray().at(indexPath.section).value<IndexFundsInfo>();
    // value() gives a default fund for a row out of range, where at() requires a valid one.
    const auto fund = group.fundList.value(indexPath.row - TitleRows).value<IndexFundInfo>();
    openFund(fund);
}
