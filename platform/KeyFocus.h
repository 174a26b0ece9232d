#pragma once

// Keeps the keyboard in what is on top of a window, by handing the application's events to the classes that decide:
// a panel's show and hide to PanelFocus, a tap to TapFocus, and each move of the focus to FocusMarks, FocusLanding
// and TapFocus; a focus taken on what is covered goes back to what is on top, and a focus gone nowhere in an active
// window is given back.
class KeyFocus {
public:
    // Watches the application's focus; done once.
    static void install();
};
