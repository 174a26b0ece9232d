#pragma once

class Button;
class NavigationBar;
class QWidget;

// The look every screen gives its navigation bar and the buttons it puts on it.
namespace ScreenBar {

// The dark bar with its light title.
void style(NavigationBar *bar);
// The back arrow on the left.
Button *backButton(QWidget *parent);
// The text button on the right, hidden until a screen gives it a title.
Button *rightButton(QWidget *parent);

} // namespace ScreenBar
