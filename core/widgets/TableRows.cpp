#include "core/widgets/TableRows.h"

void TableRows::select(const IndexPath &indexPath) const {
    if (const std::function<void()> &action = row(indexPath).action)
        action();
}

qreal TableRows::totalHeight() const {
    qreal total = 0;
    for (const QList<TableRow> &section : m_sections) {
        for (const TableRow &row : section)
            total += row.height;
    }
    return total;
}
