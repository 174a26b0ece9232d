#pragma once

// Registers every folder's screens by class name, before the shell asks for its tab roots.
void registerAppScreens();
