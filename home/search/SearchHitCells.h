#pragma once

#include "home/search/SearchFundInfo.h"
#include "platform/TableView.h"

class BaseCell;
class Button;
class QObject;
class TableViewCell;

// The result rows the search screen and the fund picker share.
namespace SearchHitCells {

constexpr int HeadingHeight = 25;
constexpr int HitHeight = 73;

// The watch-list button at the right of a hit `cell`, ticked while the hit is on the watch list; a tap goes to the
// cell's delegate.
Button *watchButton(BaseCell *cell);
// A heading row; an empty title keeps the layout's own text.
TableViewCell *heading(TableView *tableView, const QString &title);
// A fund hit with its chips; the watch-list button shows only when `withButton`.
TableViewCell *fundHit(TableView *tableView, const SearchFundInfo &fund, QObject *delegate, const IndexPath &indexPath,
                       bool withButton);

} // namespace SearchHitCells
