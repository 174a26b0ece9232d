#pragma once

struct QMetaObject;

// What a screen reader reads of the platform's controls: buttons with their role and state, list rows by their
// texts, drawn items one by one, a marquee as the label of its whole message, and a field without a name by its
// placeholder.
class Accessibility {
public:
    // Installs the interfaces; done once.
    static void install();
    // Makes `widgetClass`, a widget class that is also DrawnItems, read as its items.
    static void addDrawnItems(const QMetaObject *widgetClass);
};
