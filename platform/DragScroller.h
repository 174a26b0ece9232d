#pragma once

#include <Qt>

// A view that moves its content with a finger along one axis. The drag arbiter decides which of the scrollers
// under a finger gets a drag and drives it; `delta` is the finger's travel along the axis since the drag began
// (positive: right or down).
class DragScroller {
public:
    virtual ~DragScroller() = default;

    virtual Qt::Orientation scrollOrientation() const = 0;
    // Whether the content can still move the way a finger travelling by `delta` pushes it.
    virtual bool canScroll(qreal delta) const = 0;
    virtual void beginDrag() = 0;
    virtual void dragBy(qreal delta) = 0;
    virtual void endDrag(qreal delta) = 0;
};
