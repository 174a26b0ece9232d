#pragma once

#include <QVariantMap>

class FullScreenViewController;
class QObject;

namespace RecordNavigation {

// Hides the tab shell's own bar under a pushed records screen.
void hideBottomBar(FullScreenViewController *screen);
// Back to the screen at the hand-over's "step" in the navigation stack. False when there is no usable "step" (none
// given, not a number, or outside the stack): the caller then takes its ordinary way back.
bool popToStep(FullScreenViewController *screen);
// Pushes the trade-password confirm screen in its cancel mode over `screen`, once: a screen already covered opens
// nothing. `delegate` hears of a successful cancel.
void openCancel(FullScreenViewController *screen, const QVariantMap &passDic, QObject *delegate);

} // namespace RecordNavigation
