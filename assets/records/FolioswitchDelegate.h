#pragma once

#include <QString>

// A page of the order-records container that names itself in the strip.
class FolioswitchDelegate {
public:
    virtual ~FolioswitchDelegate() = default;
    virtual QString viewControllerTitle() const { return {}; }
};
