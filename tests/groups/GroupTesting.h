#pragma once

#include "groups/GroupScreens.h"
#include "tests/community/CommunityTesting.h"

// The community's fixture with the fund-group screens registered.
class GroupScreenFixture : public CommunityScreenFixture {
public:
    GroupScreenFixture() { registerGroupScreens(); }

    // Creates a registered screen by class name and pushes it on the window's stack.
    template <class Screen> Screen *open(const QString &className) {
        auto *screen = qobject_cast<Screen *>(ScreenRegistry::shared()->create(className));
        push(screen);
        return screen;
    }
};
