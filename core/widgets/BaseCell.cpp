/*
 * Passes a button's tap to the cell's delegate; one destroyed or not an ActionInCellDelegate is
 * skipped.
 */
#include "core/widgets/BaseCell.h"

#include "core/widgets/ActionInCellDelegate.h"

BaseCell::BaseCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent) {}

void BaseCell::btnAction(Button *btn) {
    if (auto *target = dynamic_cast<ActionInCellDelegate *>(m_delegate.data()))
        target->didClickInView(btn, this, m_indexPath);
}
