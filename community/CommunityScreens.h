#pragma once

// Registers the community's screens with the screen registry.
void registerCommunityScreens();
