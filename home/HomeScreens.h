#pragma once

// Registers the screens of the home, discovery and watch-list folder with the screen registry.
void registerHomeScreens();
