#pragma once

#include "home/search/SearchFundInfo.h"
#include "platform/TableView.h"

class QObject;
class TableViewCell;

// The result rows the search screen and the fund picker share.
namespace SearchHitCells {

constexpr int HeadingHeight = 25;
constexpr int HitHeight = 73;

// A heading row; an empty title keeps the layout's own text.
TableViewCell *heading(TableView *tableView, const QString &title);
// A fund hit with its chips; the watch-list button shows only when `withButton`.
TableViewCell *fundHit(TableView *tableView, const SearchFundInfo &fund, QObject *delegate, const IndexPath &indexPath,
                       bool withButton);

} // namespace SearchHitCells
