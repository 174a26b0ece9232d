#pragma once

class QLayout;

// Shows every widget `layout` holds (nested layouts too). A layout shows widgets added to a visible screen only
// one event-loop turn later; a screen built while it is already on screen shows its form at once this way.
void showLaidOutWidgets(QLayout *layout);
