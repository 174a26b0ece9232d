/*
 * Makes the result rows for the tables of both search screens. Each row function first asks the
 * table for a reusable cell and creates one only when there is none, so it must set again whatever
 * the previous row may have changed. Clicks on the watch-list button go through the cell's
 * btnAction to the delegate, which tells the rows apart by the index path stored in the cell.
 */
#include "home/search/SearchHitCells.h"

#include "core/net/ReplyCodes.h"
#include "core/widgets/BaseCell.h"
#include "core/widgets/CellKit.h"
#include "home/search/SearchTableViewCell0_x.h"
#include "home/search/SearchTableViewHeaderCell.h"
#include "platform/Button.h"
#include "platform/Image.h"

#include <QLabel>

namespace SearchHitCells {

// The button is a child of the cell, and the cell is also the connection's context, so both end
// with it.
Button *watchButton(BaseCell *cell) {
    auto *button = new Button(cell);
    button->setGeometry(CellKit::ScreenWidth - 15 - 30, 21, 30, 30);
    button->setBackgroundImage(Image::named(QStringLiteral("搜索添加-icon"), QSize(30, 30)), Button::Normal);
    button->setBackgroundImage(Image::named(QStringLiteral("搜索添加-点击-icon"), QSize(30, 30)), Button::Selected);
    button->setTick(QStringLiteral("加自选"));
    QObject::connect(button, &Button::clicked, cell, [cell, button] { cell->btnAction(button); });
    return button;
}

TableViewCell *heading(TableView *tableView, const QString &title) {
    // The unchecked cast relies on this identifier being used for this cell class alone.
    auto *cell = static_cast<SearchTableViewHeaderCell *>(
        tableView->dequeueReusableCell(QStringLiteral("SearchTableViewHeaderCell")));
    if (!cell)
        cell = new SearchTableViewHeaderCell;
    cell->titleLB->setText(title.isEmpty() ? QStringLiteral("相关基金") : title);
    return cell;
}

TableViewCell *fundHit(TableView *tableView, const SearchFundInfo &fund, QObject *delegate, const IndexPath &indexPath,
                       bool withButton) {
    auto *cell =
        static_cast<SearchTableViewCell0_x *>(tableView->dequeueReusableCell(QStringLiteral("SearchTableViewCell0_x")));
    if (!cell)
        cell = new SearchTableViewCell0_x;
    cell->fundNameLB->setText(fund.fund_name);
    cell->fundCodeLB->setText(fund.code);
    // The code follows the name.
    QRect name = cell->fundNameLB->geometry();
    // The name takes its text width plus 2, at most 215. A width of 100 from x 15 makes right()
    // 114, so the code starts at 122; a capped name puts it at 237.
    name.setWidth(qMin(215, cell->fundNameLB->fontMetrics().horizontalAdvance(fund.fund_name) + 2));
    cell->fundNameLB->setGeometry(name);
    cell->fundCodeLB->move(name.right() + 8, cell->fundCodeLB->y());
    cell->setLabels(fund.label);
    // Visibility and tick are set on every call, since a reused cell still carries those of its
    // last fund.
    cell->addBtn->setVisible(withButton);
    cell->addBtn->setSelected(ReplyCodes::isSet(fund.isAdd));
    cell->setDelegate(delegate);
    cell->setIndexPath(indexPath);
    return cell;
}

} // namespace SearchHitCells
