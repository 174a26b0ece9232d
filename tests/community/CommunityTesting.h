#pragma once

#include "community/CommunityScreens.h"
#include "tests/home/HomeTesting.h"

// The home folder's fixture with the community's screens, signed in as a development-server account.
class CommunityScreenFixture : public HomeScreenFixture {
public:
    CommunityScreenFixture() { registerCommunityScreens(); }
};
