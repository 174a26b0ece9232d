#pragma once

class FullScreenViewController;

namespace RecordNavigation {

// Hides the tab shell's own bar under a pushed records screen.
void hideBottomBar(FullScreenViewController *screen);
// Back to the screen at the hand-over's "step" in the navigation stack. False when there is no usable "step" (none
// given, not a number, or outside the stack): the caller then takes its ordinary way back.
bool popToStep(FullScreenViewController *screen);

} // namespace RecordNavigation
