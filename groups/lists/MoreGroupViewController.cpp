/*
 * Shows one section of three identical cards, with the row height taken from the card class. It
 * sets no title of its own.
 */
#include "groups/lists/MoreGroupViewController.h"

#include "groups/lists/MoreGroupTableViewCell.h"

int MoreGroupViewController::numberOfSections(TableView *) {
    return 1;
}

int MoreGroupViewController::numberOfRowsInSection(TableView *, int) {
    return 3;
}

qreal MoreGroupViewController::heightForRow(TableView *, const IndexPath &) {
    return MoreGroupTableViewCell::RowHeight;
}

TableViewCell *MoreGroupViewController::cellForRow(TableView *tableView, const IndexPath &) {
    // Must be the name MoreGroupTableViewCell gives its base, or cells are never reused.
    TableViewCell *cell = tableView->dequeueReusableCell(QStringLiteral("MoreGroupTableViewCell"));
    return cell ? cell : new MoreGroupTableViewCell;
}
