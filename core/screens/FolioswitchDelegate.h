#pragma once

#include <QString>

// A page of a tabbed container (the message centre, the order records) names its own tab through this.
class FolioswitchDelegate {
public:
    virtual ~FolioswitchDelegate() = default;
    // The title the page wants on its tab; empty for none.
    virtual QString viewControllerTitle() const { return QString(); }
};
