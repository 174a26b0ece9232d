/*
 * Builds the confirmation table: section 0 is the hint without a header view, and the sections
 * after it are fund blocks under share headers. Each block's header is made on first request and
 * kept by section number. Cells come from one of two reuse pools, chosen by section, and are then
 * given this screen as delegate and their position.
 */
#include "groups/wizard/AddGroupConfirmViewController.h"

#include "core/screens/SectionView.h"
#include "groups/wizard/AddGroupConfirmHeader.h"
#include "groups/wizard/AddGroupConfirmTableViewCell0.h"
#include "groups/wizard/AddGroupConfirmTableViewCell_x.h"

#include <limits>

void AddGroupConfirmViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    setTitle(QStringLiteral("创建组合"));
    showRightButton(QStringLiteral("创建"), false);
    setMyTableView(tableView());
}

int AddGroupConfirmViewController::numberOfSections(TableView *) {
    return 3;
}

int AddGroupConfirmViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 0 ? 1 : 3;
}

qreal AddGroupConfirmViewController::heightForHeader(TableView *, int section) {
    // For float, min() is the smallest positive normal value, not a negative one, so the hint's
    // header takes practically no height without being exactly zero.
    return section == 0 ? std::numeric_limits<float>::min() : AddGroupConfirmHeader::Height;
}

QWidget *AddGroupConfirmViewController::viewForHeader(TableView *, int section) {
    if (section == 0)
        return nullptr;
    // operator[] adds a null entry for a new section, and the reference lets the assignment below
    // store the header in the hash. Section 0 has returned before this and never gets an entry.
    AddGroupConfirmHeader *&header = m_headers[section];
    if (!header) {
        header = makeSectionView<AddGroupConfirmHeader>(this);
        header->setPercent(BlockPercent);
    }
    return header;
}

qreal AddGroupConfirmViewController::heightForFooter(TableView *, int) {
    return 10;
}

qreal AddGroupConfirmViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? 150 : 55;
}

TableViewCell *AddGroupConfirmViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    BaseCell *cell = nullptr;
    if (indexPath.section == 0) {
        // The cast is unchecked and relies on the reuse name: it belongs to a class derived from
        // BaseCell.
        cell = static_cast<BaseCell *>(tableView->dequeueReusableCell(QStringLiteral("AddGroupConfirmTableViewCell0")));
        if (!cell)
            cell = new AddGroupConfirmTableViewCell0;
    } else {
        cell =
            static_cast<BaseCell *>(tableView->dequeueReusableCell(QStringLiteral("AddGroupConfirmTableViewCell_x")));
        if (!cell)
            cell = new AddGroupConfirmTableViewCell_x;
    }
    // Done for new and reused cells alike, since a reused cell may still hold the position of
    // another row.
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    return cell;
}
