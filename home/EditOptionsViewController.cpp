/*
 * Edits its own copy of the list it was passed and sends changes by two routes: a deletion goes to
 * the server at once, a new order in one request on "完成". Both ways of closing wait until
 * m_pendingDeletions is back at zero, parked in m_afterDeletions meanwhile. Answers arrive in
 * processTask() or processTaskError(), which tell the requests apart by their ident. m_isModify
 * records moves only, so deletions alone cause no save request.
 */
#include "home/EditOptionsViewController.h"

#include "core/api/OptionalApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "home/EditOptionsCell.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/NavigationItem.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr int RowHeight = 60;
}

EditOptionsViewController::EditOptionsViewController(QWidget *parent)
    : TableScreen(parent) {}

void EditOptionsViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("编辑"));
    m_doneButton = new Button(QStringLiteral("完成"), this);
    m_doneButton->setFixedSize(40, 20);
    m_doneButton->setFont(Fonts::system(15));
    m_doneButton->setTitleColor(Utils::getHexColor(QStringLiteral("c1cdd9")));
    connect(m_doneButton, &Button::clicked, this, [this] { rightAction(); });
    navigationItem()->setRightItem(m_doneButton);
    navigationItem()->setHidesBackButton(true);
    m_datalist = passValue().value<QList<OptionFundModel>>();

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->reloadData();
    m_tableView->show();
    resizeEvent(nullptr);
}

OptionalApi::Item EditOptionsViewController::watchItem() const {
    // Any builder other than "fund" counts as a programme, as it does in cellForRow().
    return builder() == QLatin1String("fund") ? OptionalApi::Item::Fund : OptionalApi::Item::Programme;
}

void EditOptionsViewController::moveRow(int from, int to) {
    if (from < 0 || from >= m_datalist.size())
        return;
    // A drag beyond the list ends at its edge: in five rows, target 7 becomes 4 and -2 becomes 0.
    // The check above rules out an empty list, so the upper bound is at least 0.
    to = qBound(0, to, int(m_datalist.size()) - 1);
    m_isModify = true;
    m_datalist.move(from, to);
    m_tableView->reloadData();
}

void EditOptionsViewController::moveToTop(int row) {
    moveRow(row, 0);
}

void EditOptionsViewController::deleteRow(int row) {
    if (row < 0 || row >= m_datalist.size())
        return;
    const OptionFundModel item = m_datalist.takeAt(row);
    // Counted before the request goes out, so that even a very quick answer finds its deletion in
    // the counter.
    ++m_pendingDeletions;
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(OptionalApi::remove(item.code, watchItem())));
    if (builder() == QLatin1String("fund")) {
        OrvexStatistician::event(QStringLiteral("unFocusedOnFund"),
                                 {{QStringLiteral("from"), QStringLiteral("editorFocuseView")},
                                  {QStringLiteral("userID"), User::shareInstance()->userId}});
    }
    m_tableView->reloadData();
}

bool EditOptionsViewController::waitForDeletions(std::function<void()> action) {
    if (m_pendingDeletions == 0)
        return false;
    // There is one slot, so a later tap replaces the earlier: "完成" followed by back runs only
    // back.
    m_afterDeletions = std::move(action);
    return true;
}

void EditOptionsViewController::deletionAnswered() {
    // With two deletions under way, the first answer only lowers the counter to 1 and the second
    // runs the action. The slot is emptied before the call, because the action may park itself
    // anew or close the screen.
    if (m_pendingDeletions > 0 && --m_pendingDeletions == 0 && m_afterDeletions)
        std::exchange(m_afterDeletions, {})();
}

void EditOptionsViewController::rightAction() {
    // The parked call starts from the top again, so it judges the list as it stands after the
    // deletions. While a save is under way, the first test already ends the tap.
    if (m_saving || waitForDeletions([this] { rightAction(); }))
        return;
    // With every item deleted there is no order left to save; the deletions are on the server already.
    if (!m_isModify || m_datalist.isEmpty()) {
        // Reached with a change only when the list is empty: the opener still has to hear of it
        // although nothing is saved.
        if (m_isModify)
            tellOpener();
        dismissViewController(true);
        return;
    }
    QStringList codes;
    for (const OptionFundModel &item : std::as_const(m_datalist))
        codes.append(item.code);
    m_saving = true;
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(OptionalApi::edit(codes.join(QLatin1Char(',')), watchItem())));
}

void EditOptionsViewController::leftAction() {
    if (waitForDeletions([this] { leftAction(); }))
        return;
    if (m_isModify)
        tellOpener();
    dismissViewController(true);
}

void EditOptionsViewController::tellOpener() {
    // The empty value carries no data; the call itself is the message.
    if (PassValueDelegate *opener = passDelegate())
        opener->passValue(QVariant());
}

void EditOptionsViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident == OptionalApi::EditPath) {
        m_saving = false;
        tellOpener();
        dismissViewController(true);
    } else if (task->ident == OptionalApi::RemovePath) {
        showAlert(QStringLiteral("成功删除"));
        m_tableView->reloadData();
        // Stays last, since the parked action it may run can dismiss this screen.
        deletionAnswered();
    }
}

void EditOptionsViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    // A failed save frees the flag and leaves the screen open for another try. A failed deletion
    // counts as answered too, otherwise a parked close would wait forever.
    if (task->ident == OptionalApi::EditPath)
        m_saving = false;
    else if (task->ident == OptionalApi::RemovePath)
        deletionAnswered();
}

void EditOptionsViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    if (btn->tag() == EditOptionsCell::OnTopTag)
        moveToTop(indexPath.row);
    else if (btn->tag() == EditOptionsCell::DeleteTag)
        deleteRow(indexPath.row);
}

int EditOptionsViewController::numberOfRowsInSection(TableView *, int) {
    return int(m_datalist.size());
}

TableViewCell *EditOptionsViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell = static_cast<EditOptionsCell *>(tableView->dequeueReusableCell(EditOptionsCell::Identifier));
    if (!cell) {
        cell = new EditOptionsCell;
        cell->setDelegate(this);
        // Connected once, when the cell is created, because reused cells would otherwise collect
        // connections. The row therefore comes from the signal's path, not from the captured
        // state.
        connect(cell, &EditOptionsCell::reorderDragged, this, [this](const IndexPath &path, qreal distance) {
            // Rounds to whole rows of 60 points: 130 gives 2, -45 gives -1, and 29 gives 0, which
            // leaves the order alone.
            const int rows = int(std::lround(distance / RowHeight));
            if (rows != 0)
                moveRow(path.row, path.row + rows);
        });
    }
    cell->setIndexPath(indexPath);
    cell->setItem(m_datalist.at(indexPath.row), builder() != QLatin1String("fund"));
    return cell;
}

qreal EditOptionsViewController::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

qreal EditOptionsViewController::heightForHeader(TableView *, int) {
    return std::numeric_limits<float>::min();
}
