#pragma once

// Keeps the keyboard in what is on top of a window: the focus moves into an alert as it opens and comes back when
// the alert closes; a tap gives it to what was tapped; a focus taken on what is covered goes to what is on top.
class KeyFocus {
public:
    // Watches the application's focus; done once.
    static void install();
};
