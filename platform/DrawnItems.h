#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

// A control that draws its items itself (segments, tabs of a strip, links in a text) and tells a screen reader
// what they are: each item's text, place, selection, and the action of a tap on it. Its class makes itself known
// with Accessibility::addDrawnItems.
class DrawnItems {
public:
    virtual ~DrawnItems() = default;

    virtual int drawnItemCount() const = 0;
    virtual QString drawnItemText(int index) const = 0;
    // In the control's own coordinates.
    virtual QRect drawnItemRect(int index) const = 0;
    virtual bool isDrawnItemSelected(int index) const {
        Q_UNUSED(index)
        return false;
    }
    // Does what a tap on the item does.
    virtual void activateDrawnItem(int index) = 0;
    virtual QAccessible::Role drawnItemRole() const { return QAccessible::PageTab; }
    virtual QAccessible::Role drawnItemsRole() const { return QAccessible::PageTabList; }
};
