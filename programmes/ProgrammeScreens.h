#pragma once

// Registers the programme screens by class name, so earlier folders can open them.
void registerProgrammeScreens();
