#pragma once

#include "platform/TableView.h"

class Button;
class QWidget;

// A button inside a cell was tapped; the screen owning the list tells rows apart by the index path.
class ActionInCellDelegate {
public:
    virtual ~ActionInCellDelegate() = default;
    virtual void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) = 0;
};
