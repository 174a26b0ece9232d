#pragma once

#include "platform/TableView.h"

// A table whose taps outside the rows (empty space, headers, footers) close the keyboard of the screen.
class CustomTableView : public TableView {
    Q_OBJECT
public:
    using TableView::TableView;

protected:
    void tappedOutsideRows(const QPoint &position) override;
};
