#pragma once

// Registers the screens of the core with the screen registry, and the core's placeholder for screens that no
// folder has registered yet. Called once at start-up, before the shell is built.
void registerCoreScreens();
